#pragma once

#include <cstdint>
#include <string>

#include "engine/core/enum.h"

namespace wf {

class Fields;

WF_ENUM(MissionType, PHASE, FIND, EXPLORE, WRITE, USE, REFLECT, FINDITEM, VISIT, PAINT, SHARE);

struct MissionModel {
    bool IsActive = false;
    bool IsSeen = false;
    bool IsNotifyGiven = false;
    bool RewardAvailable = false;
    int MissionType = 0;  ///< A `wf::MissionType`.
    std::string MissionId;
    int64_t CreationDate = 0;  ///< Seconds since 1970 on the local clock.

    /// The type's name and the id: "FIND_lantern".
    std::string Identifier() const;
    void Describe(Fields& f);
};

}  // namespace wf
