#pragma once

#include "engine/core/math.h"
#include "framework/core/command.h"
#include "world/input/movement_input_view.h"

namespace wf {

class ICamera;
struct BlockStatus;
struct CameraStatus;
struct GraffitiStatus;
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

/// Walks the camera along the area, while it zooms in, to where the tapped wall is in the middle of the screen, as far
/// as the area's path goes. Only in an area that lets the player walk.
class FaceTappedWallCommand : public Command {
    Inject<BlockStatus> blockStatus{this, "blockStatus"};
    Inject<TappedPointStatus> tappedPointStatus{this, "tappedPointStatus"};
    Inject<GraffitiStatus> graffitiStatus{this, "graffitiStatus"};

    void Execute() override;
};

/// The player has taken the camera elsewhere, and it stays there.
class ForgetStrafeProgressBeforeWallCommand : public Command {
    Inject<GraffitiStatus> graffitiStatus{this, "graffitiStatus"};

    void Execute() override;
};

/// Walks the camera back, while it zooms out, to where it stood before it faced the tapped wall.
class ReturnFromTappedWallCommand : public Command {
    Inject<BlockStatus> blockStatus{this, "blockStatus"};
    Inject<GraffitiStatus> graffitiStatus{this, "graffitiStatus"};

    void Execute() override;
};

}  // namespace wf
