#pragma once

#include <cstdint>
#include <string>

#include "engine/core/enum.h"
#include "engine/core/math.h"

namespace wf {

class Fields;

WF_ENUM(RewardType, NONE, STICKER, COLOR, STENCIL, PLAYERTITLE, XP);

/// A stencil or a sticker, known by the name of its picture.
struct UnlockableStencilModel {
    std::string StencilName;
    bool IsSeen = false;
    int64_t UnlockedDate = 0;  ///< Seconds since 1970 on the local clock.
    bool IsUsed = false;

    void Describe(Fields& f);
};

struct UnlockableColorPackModel {
    int Pack = 0;
    bool IsSeen = false;
    bool IsUsed = false;

    bool operator==(const UnlockableColorPackModel& other) const { return Pack == other.Pack; }
    void Describe(Fields& f);
};

struct UnlockableColorModel {
    wf::Color Color = wf::Color::Clear;
    bool IsSeen = false;

    bool operator==(const UnlockableColorModel& other) const { return Color == other.Color; }
    void Describe(Fields& f);
};

}  // namespace wf
