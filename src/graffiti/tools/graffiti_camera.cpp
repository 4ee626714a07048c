#include "graffiti/tools/graffiti_camera.h"

#include "engine/input/gestures.h"
#include "engine/platform/screen.h"
#include "graffiti/surface/wall.h"
#include "world/camera/camera_status.h"
#include "world/camera/camera_view.h"

namespace wf {

void DoubleTouchMovementInputView::Initialize() {
    MovementInputView::Initialize();
    Listen(Gestures::Events().TwoFingerStart, this, &DoubleTouchMovementInputView::OnDragStart);
    Listen(Gestures::Events().TwoFingerDown, this, &DoubleTouchMovementInputView::OnDragMove);
    Listen(Gestures::Events().TwoFingerUp, this, &DoubleTouchMovementInputView::OnTouchUp);
}

void UpdateZoomCommand::Execute() {
    const float step = *zoomIn ? CameraStatus::kHalfZoom : -CameraStatus::kHalfZoom;
    cameraRef->Live()->ZoomWithFactor(cameraStatus->ZoomFactor + step);
}

void LiftCameraBasedOnSwitchInputCommand::Execute() {
    cameraRef->Live()->Pan({0, switchFactor->y});
}

void SetCameraPanToTappedPointCommand::Execute() {
    cameraStatus->SetPanFactor({cameraStatus->PanFactor().x, tappedPointStatus->ScreenPosition.y / Screen::Size().y});
}

}  // namespace wf
