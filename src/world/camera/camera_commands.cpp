/*
 * Forwards each command to the camera that the shared holder has at that moment. The camera, and
 * for the first command also the train, must be in their holders by then.
 */
#include "world/camera/camera_commands.h"

#include "world/camera/camera_train_view.h"
#include "world/camera/camera_view.h"

namespace wf {

void AddCameraToCameraTrainCommand::Execute() {
    cameraTrainRef->Get()->AddChild(cameraRef->Get()->GetGameObject());
}

void TurnOffCameraCommand::Execute() {
    cameraRef->Get()->TurnOff();
}

void TurnOnCameraCommand::Execute() {
    cameraRef->Get()->TurnOn();
}

void ResetCameraLookAtCommand::Execute() {
    cameraRef->Get()->ResetLookAt();
}

void ResetCameraZoomCommand::Execute(bool zoomIn) {
    cameraRef->Get()->ResetZoom(zoomIn);
}

}  // namespace wf
