/*
 * Places its object along a local direction according to a factor, and can ease that factor back
 * to a fallback. Each change, including every step of a reset, goes through `SetOffsetFactor`,
 * which keeps clamping, position and signal together.
 */
#include "world/camera/camera_offsetter.h"

#include "engine/core/clock.h"
#include "framework/helpers/easing_helper.h"

namespace wf {

WF_COMPONENT(CameraOffsetter);

void CameraOffsetter::Describe(Fields& f) {
    f("offsetDirection", offsetDirection);
    f("offsetMin", offsetMin);
    f("offsetMax", offsetMax);
    f("offsetFallbackFactor", offsetFallbackFactor);
    f("offsetFactorMin", offsetFactorMin);
    f("offsetFactorMax", offsetFactorMax);
}

void CameraOffsetter::SetOffsetFactor(float newOffsetFactor, bool stopResetOverTime) {
    // A change from outside cancels a running reset. The reset's own steps pass false so as not to
    // cancel themselves.
    if (stopResetOverTime && std::exchange(isResettingOffset, false)) StopAllRoutines();
    offsetFactor = std::min(std::max(newOffsetFactor, offsetFactorMin), offsetFactorMax);
    // With lengths from -2 to 2, a factor of 0.75 gives 1.
    Object().SetLocalPosition(offsetDirection * Lerp(offsetMin, offsetMax, offsetFactor));
    OffsetFactorChangedSignal.Invoke(float(offsetFactor));
}

void CameraOffsetter::ResetOffset(float duration) {
    if (!isResettingOffset) StartRoutine(ResetOverTime(duration));
}

Routine CameraOffsetter::ResetOverTime(float duration) {
    isResettingOffset = true;
    const float start = offsetFactor;
    for (float time = 0; time < duration;) {
        time += Time::DeltaTime();
        // The clamp matters on the last step, where time may overshoot the duration.
        SetOffsetFactor(Lerp(start, offsetFallbackFactor, EasingHelper::EaseOutSine(Clamp01(time / duration))), false);
        co_await WaitForEndOfFrame();
    }
    // Lands exactly on the fallback, at once for a duration of 0. The default argument also clears
    // `isResettingOffset`, without which `ResetOffset` would refuse to start again.
    SetOffsetFactor(offsetFallbackFactor);
}

}  // namespace wf
