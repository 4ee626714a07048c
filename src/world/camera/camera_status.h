#pragma once

#include "engine/core/math.h"

namespace wf {

/// The live numbers of the camera rig, shared for the whole run.
struct CameraStatus {
    static constexpr float kHalfZoom = 0.5f;

    /// 0 and 1 are the ends of the push axis; it rests at 0.5.
    float PushFactor = 0;
    /// From 0, not zoomed, to 1.
    float ZoomFactor = 0;
    /// The current area's: metres that the zoom spans, and the factor limits of the vertical pan.
    float ZoomLength = 0;
    float VerticalPanMin = 0;
    float VerticalPanMax = 0;
    /// Where on its path the train starts when it is given an area's strafer.
    float TargetStrafeProgress = 0;

    Vec2 PanFactor() const { return panFactor; }
    /// Each component is clamped to 0..1.
    void SetPanFactor(Vec2 value) { panFactor = glm::clamp(value, 0.f, 1.f); }

    /// Slows strafing and panning as the camera nears the wall.
    float PanMultiplier() const { return 1 - kSlowingAtFullZoom * ZoomFactor; }

private:
    static constexpr float kSlowingAtFullZoom = 0.7f;

    Vec2 panFactor{0.5f};
};

}  // namespace wf
