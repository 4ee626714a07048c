/*
 * Commands that switch the camera on or off, reset its look-at or zoom, and attach it to the
 * train. Their common base supplies the camera holder and passes the parameter types on to
 * `CommandWith`.
 */
#pragma once

#include "framework/core/command.h"
#include "world/camera/camera_status.h"

namespace wf {

class ICamera;
class ICameraTrain;

/// Base of the commands that act on the camera rig.
template <class... Parameters>
class CameraCommand : public CommandWith<Parameters...> {
protected:
    // Protected so that the derived commands can use it in their own `Execute`.
    Inject<Ref<ICamera>> cameraRef{this, "cameraRef"};
};

class AddCameraToCameraTrainCommand : public CameraCommand<> {
    Inject<Ref<ICameraTrain>> cameraTrainRef{this, "cameraTrainRef"};

    void Execute() override;
};

class TurnOffCameraCommand : public CameraCommand<> {
    void Execute() override;
};

class TurnOnCameraCommand : public CameraCommand<> {
    void Execute() override;
};

class ResetCameraLookAtCommand : public CameraCommand<> {
    void Execute() override;
};

class ResetCameraZoomCommand : public CameraCommand<bool> {
    void Execute(bool zoomIn) override;
};

}  // namespace wf
