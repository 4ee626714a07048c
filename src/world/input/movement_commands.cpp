#include "world/input/movement_commands.h"

#include "world/camera/camera_train_view.h"
#include "world/camera/camera_view.h"
#include "world/input/movement_signals.h"

namespace wf {

void InitializeCameraStrafeCommand::Execute() {
    cameraTrainRef->Get()->StartStrafing();
}

void MoveCameraBasedOnSwitchInputCommand::Execute() {
    ICameraTrain& train = *cameraTrainRef->Get();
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

void PushCameraBasedOnAreaSwitchInputCommand::Execute() {
    const ICameraTrain& train = *cameraTrainRef->Get();
    const bool isOutwards = (train.ReachedEnd() && *switchFactor > 0) || (train.ReachedStart() && *switchFactor < 0);
    if (isOutwards) cameraRef->Get()->Push(*switchFactor);
}

void DispatchSwitchAreaInputBasedOnCameraStatusCommand::Execute(float pushFactorToSwitch) {
    if (cameraStatus->PushFactor > pushFactorToSwitch) return switchAreaRightInputEvent->Dispatch();
    if (cameraStatus->PushFactor < -pushFactorToSwitch) switchAreaLeftInputEvent->Dispatch();
}

}  // namespace wf
