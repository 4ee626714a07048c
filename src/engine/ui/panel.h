#pragma once

#include "engine/ui/graphic.h"

namespace wf {

/// A rounded rectangle, pill or disc with smooth edges at any size. The graphic's colour is its fill; the outline lies
/// inside the rectangle and the shadow hangs below it. None of the three overlaps another, so the whole fades evenly.
class Panel : public Graphic {
public:
    void Describe(Fields& f) override;

protected:
    void BuildMesh(UiMesh& mesh) override;

private:
    static constexpr Color kInk{0x22 / 255.f, 0x20 / 255.f, 0x3a / 255.f, 1};

    /// At most half the shorter side is used, so a large radius gives a pill or a disc.
    float radius = 0;
    float outline = 0;
    Color outlineColor = kInk;
    float shadow = 0;
    Color shadowColor = kInk;
};

}  // namespace wf
