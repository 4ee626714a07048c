#pragma once

#include "engine/scene/component.h"

namespace wf {

/// One axis of the camera rig: keeps its object at `offsetDirection` times a length between `offsetMin` (factor 0) and
/// `offsetMax` (factor 1).
class CameraOffsetter : public Component {
public:
    /// Raised with the new factor whenever it is set, even to the same value.
    Event<float> OffsetFactorChangedSignal;

    void Describe(Fields& f) override;

    float OffsetFactor() const { return offsetFactor; }
    /// Clamped to the factor limits.
    void SetOffsetFactor(float newOffsetFactor, bool stopResetOverTime = true);

    /// Eases to the fallback factor. A reset that is running keeps its own duration, and follows a new fallback.
    void ResetOffset(float duration);
    void SetOffsetFallbackFactor(float value) { offsetFallbackFactor = value; }

    // Limits take effect when the factor is next set.
    void SetOffsetMin(float value) { offsetMin = value; }
    void SetOffsetMax(float value) { offsetMax = value; }
    void SetOffsetFactorMin(float value) { offsetFactorMin = value; }
    void SetOffsetFactorMax(float value) { offsetFactorMax = value; }

private:
    void Awake() override { SetOffsetFactor(offsetFallbackFactor); }
    Routine ResetOverTime(float duration);

    float offsetFactor = 0;
    Vec3 offsetDirection = kRight;
    float offsetMin = 0;
    float offsetMax = 0;
    float offsetFallbackFactor = 0;
    float offsetFactorMin = 0;
    float offsetFactorMax = 1;
    bool isResettingOffset = false;
};

}  // namespace wf
