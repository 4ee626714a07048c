#pragma once

#include "engine/core/math.h"
#include "framework/core/command.h"
#include "world/input/movement_input_view.h"

namespace wf {

class ICamera;
struct CameraStatus;
struct TappedPointStatus;

/// Moves the camera with two fingers or the right mouse button, since one finger paints.
class DoubleTouchMovementInputView : public MovementInputView {
public:
    void Initialize() override;
};

/// Goes half the zoom in or out.
class UpdateZoomCommand : public Command {
    Inject<Ref<ICamera>> cameraRef{this, "cameraRef"};
    Inject<CameraStatus> cameraStatus{this, "cameraStatus"};
    InjectParameter<bool> zoomIn{this, "zoomIn"};

    void Execute() override;
};

class LiftCameraBasedOnSwitchInputCommand : public Command {
    Inject<Ref<ICamera>> cameraRef{this, "cameraRef"};
    InjectParameter<Vec2> switchFactor{this, "switchFactor"};

    void Execute() override;
};

/// Aims the zoom at the height at which the wall was tapped.
class SetCameraPanToTappedPointCommand : public Command {
    Inject<CameraStatus> cameraStatus{this, "cameraStatus"};
    Inject<TappedPointStatus> tappedPointStatus{this, "tappedPointStatus"};

    void Execute() override;
};

}  // namespace wf
