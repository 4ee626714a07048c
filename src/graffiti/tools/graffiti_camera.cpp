/*
 * These commands zoom, pan and walk the camera around a tapped wall, and the input view drives
 * ordinary movement with two fingers. Facing a wall stores the path progress in GraffitiStatus
 * before gliding away, and returning takes that value out again. Forgetting clears it in between,
 * after which a return leaves the camera where it is.
 */
#include "graffiti/tools/graffiti_camera.h"

#include "engine/input/gestures.h"
#include "engine/platform/screen.h"
#include "graffiti/mode/graffiti_status.h"
#include "graffiti/surface/wall.h"
#include "world/areas/area_statuses.h"
#include "world/camera/camera_status.h"
#include "world/camera/camera_view.h"
#include "world/camera/strafer.h"

namespace wf {
namespace {

/// As long as the zoom takes to come in or go out.
constexpr float kWalkSeconds = 1;

/// The current area's path, when the player may walk it and it has a length.
Ptr<IStrafer> WalkableStrafer(const BlockStatus& blockStatus) {
    const Ptr<IArea> area = blockStatus.CurrentArea.Get();
    if (!area || !area->StrafeEnabled()) return nullptr;
    const Ptr<IStrafer> strafer = area->GetStrafer();
    return strafer && strafer->GetCurvePath() && strafer->GetCurvePath()->WaypointCount() > 1 ? strafer : nullptr;
}

}  // namespace

void DoubleTouchMovementInputView::Initialize() {
    MovementInputView::Initialize();
    Listen(Gestures::Events().TwoFingerStart, this, &DoubleTouchMovementInputView::OnDragStart);
    Listen(Gestures::Events().TwoFingerDown, this, &DoubleTouchMovementInputView::OnDragMove);
    Listen(Gestures::Events().TwoFingerUp, this, &DoubleTouchMovementInputView::OnTouchUp);
}

void UpdateZoomCommand::Execute() {
    // The sum is not clamped here: the tool panel offers zooming in only at 0 or kHalfZoom, and
    // out only at 1 or kHalfZoom.
    const float step = *zoomIn ? CameraStatus::kHalfZoom : -CameraStatus::kHalfZoom;
    cameraRef->Live()->ZoomWithFactor(cameraStatus->ZoomFactor + step);
}

void LiftCameraBasedOnSwitchInputCommand::Execute() {
    cameraRef->Live()->Pan({0, switchFactor->y});
}

void SetCameraPanToTappedPointCommand::Execute() {
    // The height becomes a fraction of the screen, so a tap at y 540 on a screen 1080 high gives
    // 0.5. The horizontal factor is kept.
    cameraStatus->SetPanFactor({cameraStatus->PanFactor().x, tappedPointStatus->ScreenPosition.y / Screen::Size().y});
}

void FaceTappedWallCommand::Execute() {
    const Ptr<IStrafer> strafer = WalkableStrafer(*blockStatus);
    const Ptr<IWall> wall = tappedPointStatus->Wall.Get();
    if (!strafer || !wall) return;
    // This has to be read before the glide starts, since gliding changes the progress. Facing
    // another wall overwrites it.
    graffitiStatus->StrafeProgressBeforeWall = strafer->Progress();
    // A wall is centred on its object.
    strafer->GlideTo(strafer->GetCurvePath()->ProgressFacing(wall->GetGameObject().Position()), kWalkSeconds);
}

void ForgetStrafeProgressBeforeWallCommand::Execute() {
    graffitiStatus->StrafeProgressBeforeWall.reset();
}

void ReturnFromTappedWallCommand::Execute() {
    // The value is taken out even when the area can't be walked, so a stale one never serves a
    // later return.
    const std::optional<float> before = std::exchange(graffitiStatus->StrafeProgressBeforeWall, std::nullopt);
    if (const Ptr<IStrafer> strafer = WalkableStrafer(*blockStatus); strafer && before) {
        strafer->GlideTo(*before, kWalkSeconds);
    }
}

}  // namespace wf
