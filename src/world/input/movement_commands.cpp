/*
 * Moves the camera along its path, either from real drags or from a step that imitates one.
 * `WalkAStepCommand` dispatches the same start, update and end signals as a finger would, and the
 * other commands turn such input into strafing and pushing.
 */
#include "world/input/movement_commands.h"

#include "world/camera/camera_train_view.h"
#include "world/camera/camera_view.h"
#include "world/input/movement_input_view.h"
#include "world/input/movement_signals.h"

namespace wf {
namespace {

// About a fifth of the screen's width of drag, over a quarter of a second; the glide after it eases the step out.
constexpr int kStepFrames = 15;
// In shares of a full drag step: 15 frames make 0.375, and with a full step at its default of half
// the screen's width that is about 0.19 of the width.
constexpr float kStepPerFrame = 0.025f;

}  // namespace

void WalkAStepCommand::ExecuteOverTime() {
    if (isWalking || !movementInputRef->Live() || !cameraTrainRef->Live()) return Release();
    const ICameraTrain& train = *cameraTrainRef->Get();
    if (*way > 0 && train.ReachedEnd()) {
        switchAreaRightInputEvent->Dispatch();
        return Release();
    }
    if (*way < 0 && train.ReachedStart()) {
        switchAreaLeftInputEvent->Dispatch();
        return Release();
    }
    // Only the sign of `way` counts, so a larger number walks no further.
    StartRoutine(Walk(*way > 0 ? 1.f : -1.f));
}

Routine WalkAStepCommand::Walk(float direction) {
    isWalking = true;
    movementInputStartEvent->Dispatch();
    // The input view can go during the walk; the loop then stops, and the end signal below is left
    // out too.
    for (int frame = 0; frame < kStepFrames && movementInputRef->Live(); ++frame) {
        movementInputUpdateEvent->Dispatch(Vec2(direction * kStepPerFrame, 0));
        co_await NextFrame();
    }
    if (movementInputRef->Live()) movementInputEndEvent->Dispatch();
    isWalking = false;
    Release();
}

void InitializeCameraStrafeCommand::Execute() {
    cameraTrainRef->Get()->StartStrafing();
}

void MoveCameraBasedOnSwitchInputCommand::Execute() {
    ICameraTrain& train = *cameraTrainRef->Get();
    // Strafe first, so that the step that arrives at an end already pushes. Away from the ends the
    // push is reset, or it would linger.
    train.Strafe(switchFactor->x);
    if (train.ReachedEnd() || train.ReachedStart()) return cameraRef->Get()->Push(switchFactor->x);
    cameraRef->Get()->ResetPush();
}

void ResetCameraStrafeCommand::Execute(bool instant) {
    cameraTrainRef->Get()->StopStrafing(instant);
}

void ResetCameraPushCommand::Execute() {
    cameraRef->Get()->ResetPush();
}

}  // namespace wf
