#pragma once

#include "framework/core/context_commands.h"
#include "world/camera/camera_status.h"

namespace wf {

class ICamera;
class ICameraTrain;

/// Base of the commands that act on the camera rig.
template <class... Parameters>
class CameraCommand : public CommandWith<Parameters...> {
protected:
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

class ZoomCameraCommand : public CameraCommand<> {
    InjectParameter<float> pinchDelta{this, "pinchDelta"};

    void Execute() override;
};

class SetCameraPanToPinchCenterCommand : public Command {
    Inject<CameraStatus> cameraStatus{this, "cameraStatus"};
    InjectParameter<Vec2> pinchStartPosition{this, "pinchStartPosition"};

    void Execute() override;
};

/// Below half zoom the context goes to the state `Far`, otherwise to `Near`.
template <class Far, class Near>
class GotoStateBasedOnZoomCommand : public ContextCommand {
    Inject<CameraStatus> cameraStatus{this, "cameraStatus"};

    void Execute() override {
        cameraStatus->ZoomFactor < CameraStatus::kHalfZoom ? context->SetContextState<Far>()
                                                           : context->SetContextState<Near>();
    }
};

}  // namespace wf
