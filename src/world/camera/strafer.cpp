/*
 * Moves a progress of 0..1 along the curve beside it and reports each step to its listeners.
 * Direct input, the glide after a release and the timed glide all end in `SetProgress`, which
 * clamps, updates the state and then sends the position. At most one glide runs at a time, held in
 * `glide`.
 */
#include "world/camera/strafer.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "framework/helpers/easing_helper.h"

namespace wf {
namespace {

/// Metres a second under full input.
constexpr float STRAFE_SPEED = 190;
/// The frame that speeds and damping are tuned for; any other is measured in these.
constexpr float kNominalFrame = 1.f / 60;
constexpr int kLengthSamples = 100;
constexpr float kSlowestGlide = 0.01f;

float NominalFrames() {
    return Time::DeltaTime() / kNominalFrame;
}

}  // namespace

WF_COMPONENT(Strafer);

void Strafer::OnLoaded() {
    curvePath = GetComponent<CurvePath>();
    if (!curvePath) return Log::Error("The strafer of {} has no CurvePath beside it.", Object().HierarchyPath());
    estimatedCurveLength = curvePath->EstimateLength(kLengthSamples);
}

void Strafer::SetListeners(Callback<State> onStateChanged, Callback<Vec3, Vec3> onPositionUpdated) {
    stateListener = std::move(onStateChanged);
    positionListener = std::move(onPositionUpdated);
}

void Strafer::StartStrafe() {
    glide.Stop();
    lastDeltaInput = 0;
}

void Strafer::Strafe(float deltaMove) {
    // Stored per nominal frame, so that a glide starts at the same speed at any frame rate: a
    // delta of 2 over two nominal frames is kept as 1. A frame without duration stores 0.
    lastDeltaInput = NominalFrames() > 0 ? deltaMove / NominalFrames() : 0;
    // A delta of 1 with a multiplier of 1 is 190 / 60, about 3.17 metres; on a curve of 100 metres
    // that is a step of 0.0317.
    const float metres = kNominalFrame * speedMultiplier * STRAFE_SPEED * deltaMove;
    const float step = estimatedCurveLength > 0 ? metres / estimatedCurveLength : 1;
    SetProgress(progress + step * curvePath->GetDistanceFactor(progress));
}

void Strafer::StopStrafe(bool instant) {
    glide.Stop();
    if (!instant) glide = StartRoutine(Glide());
}

Routine Strafer::Glide() {
    float input = lastDeltaInput;
    while (std::abs(input) > kSlowestGlide) {
        const float damping = kNominalFrame * curvePath->GetDistanceFactor(progress) * easingDamping;
        // The power makes the decay follow time and not frames: a damping of 0.5 halves the input
        // in one nominal frame and quarters it in a frame twice as long.
        input *= std::pow(1 - glm::smoothstep(0.f, 1.f, damping), NominalFrames());
        Strafe(input * NominalFrames());
        co_await WaitForEndOfFrame();
    }
}

void Strafer::GlideTo(float target, float seconds) {
    glide.Stop();
    glide = StartRoutine(GlideTowards(Clamp01(target), seconds));
}

Routine Strafer::GlideTowards(float target, float seconds) {
    const float start = progress;
    for (float time = 0; time < seconds;) {
        time += Time::DeltaTime();
        SetProgress(Lerp(start, target, EasingHelper::EaseOutSine(Clamp01(time / seconds))));
        co_await WaitForEndOfFrame();
    }
    // Lands exactly on the target, and does the whole move at once when `seconds` is 0.
    SetProgress(target);
}

void Strafer::SetToLeft() {
    SetProgress(0);
    // `SetProgress` reports only changes of state; this call tells the listener even when the
    // strafer already stood at the end.
    stateListener(State::Left);
}

void Strafer::SetToRight() {
    SetProgress(1);
    stateListener(State::Right);
}

void Strafer::SetProgress(float value) {
    // Clamping would let a NaN through. It also yields exact ends, which the comparisons with 0
    // and 1 rely on.
    progress = std::isnan(value) ? 0 : Clamp01(value);
    const State wantedState = progress == 0 ? State::Left : progress == 1 ? State::Right : State::Moving;
    if (wantedState == State::Left) reachedLeft = true;
    if (wantedState == State::Right) reachedRight = true;
    if (wantedState == State::Moving) reachedLeft = reachedRight = false;
    // The exchange stores the new state before the listener runs, and keeps it quiet while the
    // state stays the same.
    if (std::exchange(currentState, wantedState) != wantedState) stateListener(wantedState);

    const CurvePath::Evaluation place = Evaluate(progress);
    positionListener(place.Position, place.Direction);
}

}  // namespace wf
