/*
 * Turns push, zoom and pan input into factors on separate offset axes, and keeps `CameraStatus` in
 * step with them. Push and zoom are written to the status only when their axis signals a change,
 * so eased moves and direct input take the same way back. Pan instead writes the status itself,
 * after reading its axes. Each zoom change also recomputes how far the pan may go. `Awake` has to
 * find the camera first, since nearly everything else dereferences it.
 */
#include "world/camera/camera_view.h"

#include "engine/core/clock.h"
#include "engine/input/picking.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "world/camera/camera_helper.h"
#include "world/camera/camera_lookat.h"
#include "world/camera/camera_offsetter.h"
#include "world/camera/camera_signals.h"
#include "world/camera/camera_status.h"

namespace wf {
namespace {

// Pushing and panning count in pixels of this screen, so that they feel the same at every resolution.
constexpr float kNominalScreenWidth = 1080;
constexpr float kNominalScreenHeight = 1920;

constexpr float kPushResetSeconds = 0.5f;
constexpr float kZoomStepSeconds = 0.35f;
constexpr float kZoomResetSeconds = 1;
constexpr float kPanSpeed = 0.8f;
const Vec2 kPanCentre{0.5f};

// The range is symmetric about zero, so its middle, the factor 0.5 of `kPanCentre`, belongs to the
// unpanned view.
void SetReach(CameraOffsetter& axis, float reach) {
    axis.SetOffsetMin(-reach);
    axis.SetOffsetMax(reach);
}

}  // namespace

WF_COMPONENT(CameraView);

void CameraView::Describe(Fields& f) {
    f("pushOffsetter", pushOffsetter);
    f("screenCoveragePerUnitPush", screenCoveragePerUnitPush);
    f("zoomOffsetter", zoomOffsetter);
    f("screenCoveragePerUnitZoom", screenCoveragePerUnitZoom);
    f("closeUpOffsetter", closeUpOffsetter);
    f("panHorizontalOffsetter", panHorizontalOffsetter);
    f("panVerticalOffsetter", panVerticalOffsetter);
    f("screenCoveragePerUnitPan", screenCoveragePerUnitPan);
    f("cameraLookat", cameraLookat);
}

void CameraView::Awake() {
    myCamera = Object().GetComponentInChildren<Camera>();
    cameraLookat->SetCamera(*myCamera);
    Picking::SetCamera(myCamera);
    // Kept because `TurnOff` empties the mask, and `TurnOn` needs the original layers to restore.
    cullingMasks = myCamera->CullingMask();
}

void CameraView::Initialize() {
    cameraRef->Set(this);
    Listen(zoomOffsetter->OffsetFactorChangedSignal, this, &CameraView::OnZoomFactorChanged);
    Listen(pushOffsetter->OffsetFactorChangedSignal, this, &CameraView::OnPushFactorChanged);
    Listen(cameraLookat->LookAtCompletedSignal, this, [this] { cameraLookAtCompletedEvent->Dispatch(); });
    // The status starts at 0, which is the left end. Without this the first `Push` would add to
    // that end and not to where the axis stands.
    cameraStatus->PushFactor = pushOffsetter->OffsetFactor();
}

std::shared_ptr<Texture> CameraView::TakePicture() {
    return CameraHelper::TakePicture(*myCamera, Screen::Width(), Screen::Height());
}

void CameraView::TurnOn() {
    myCamera->SetCullingMask(cullingMasks);
}

void CameraView::TurnOff() {
    myCamera->SetCullingMask({});
}

void CameraView::Push(float pushDelta) {
    // A delta of 0.1 is 108 nominal pixels; at a coverage of 0.001 the factor moves by 0.108. The
    // sum starts from the status, which `OnPushFactorChanged` keeps up to date.
    pushOffsetter->SetOffsetFactor(cameraStatus->PushFactor +
                                   kNominalScreenWidth * pushDelta * screenCoveragePerUnitPush);
}

void CameraView::ResetPush() {
    pushOffsetter->ResetOffset(kPushResetSeconds);
}

void CameraView::OnPushFactorChanged(float factor) {
    cameraStatus->PushFactor = factor;
    cameraPushFactorChangedEvent->Dispatch();
    if (factor >= 1) cameraPushedFullyRightEvent->Dispatch();
    if (factor <= 0) cameraPushedFullyLeftEvent->Dispatch();
}

void CameraView::Zoom(float zoomDelta) {
    zoomOffsetter->SetOffsetMax(cameraStatus->ZoomLength);
    // Here the real screen width counts: with a coverage of 1, a pinch of 108 pixels adds 0.1 on a
    // screen 1080 wide, but 0.05 on one twice as wide. The coverage must not be 0.
    zoomOffsetter->SetOffsetFactor(cameraStatus->ZoomFactor + zoomDelta / Screen::Width() / screenCoveragePerUnitZoom);
}

void CameraView::ZoomWithFactor(float zoomFactor) {
    EaseZoomTo(zoomFactor, kZoomStepSeconds);
}

void CameraView::ResetZoom(bool zoomIn) {
    EaseZoomTo(zoomIn ? CameraStatus::kHalfZoom : 0, kZoomResetSeconds);
}

void CameraView::EaseZoomTo(float factor, float duration) {
    zoomOffsetter->SetOffsetMax(cameraStatus->ZoomLength);
    // `ResetOffset` takes only a duration, so the target has to be in place beforehand as the
    // fallback factor.
    zoomOffsetter->SetOffsetFallbackFactor(factor);
    zoomOffsetter->ResetOffset(duration);
}

void CameraView::OnZoomFactorChanged(float factor) {
    cameraStatus->ZoomFactor = factor;
    // A zoom of 0.5 gives 0, 0.75 gives 0.5 and 1 gives 1.
    if (closeUpOffsetter) closeUpOffsetter->SetOffsetFactor(InverseLerp(CameraStatus::kHalfZoom, 1.f, factor));
    const Vec2 middle = myCamera->PixelSize() / 2.f;
    // The horizontal reach is measured at the middle of the left edge, the vertical one at the
    // middle of the bottom edge. Both are renewed before the axes are placed, as they depend on
    // the area's zoom length.
    SetReach(*panHorizontalOffsetter, PanReach({0, middle.y}));
    SetReach(*panVerticalOffsetter, PanReach({middle.x, 0}));
    panVerticalOffsetter->SetOffsetFactorMin(cameraStatus->VerticalPanMin);
    panVerticalOffsetter->SetOffsetFactorMax(cameraStatus->VerticalPanMax);
    // The stored pan fades in with the zoom: a pan of 0.9 gives 0.5 unzoomed, 0.7 at half zoom and
    // 0.9 at full zoom. The status keeps its 0.9, so zooming out and in again finds the same pan.
    SetPanAxes(Lerp(kPanCentre, cameraStatus->PanFactor(), factor));
    panDuration = 0;
}

float CameraView::PanReach(Vec2 edgePoint) const {
    const Vec3 zoom = myCamera->Object().Forward() * cameraStatus->ZoomLength;
    // With a ray of unit length, the cross product's length is the zoom length times the sine of
    // the angle between them. A zoom of 10 metres and a ray 30 degrees off give 5 metres.
    return glm::length(glm::cross(zoom, ScreenPointToRay(edgePoint).direction));
}

void CameraView::Pan(Vec2 panDelta) {
    panDuration += Time::DeltaTime();
    // The multiplier falls from 1 unzoomed to 0.65 at half zoom and 0.3 at full zoom, so the same
    // input pans less the closer the camera is.
    const float pace = screenCoveragePerUnitPan * kNominalScreenHeight * cameraStatus->PanMultiplier() * kPanSpeed;
    SetPanAxes(cameraStatus->PanFactor() + panDelta * pace);
    // Read back from the axes so that their limits count. Storing the requested sum would let
    // input pile up beyond a limit, and panning back would first have to undo it.
    cameraStatus->SetPanFactor({panHorizontalOffsetter->OffsetFactor(), panVerticalOffsetter->OffsetFactor()});
}

void CameraView::SetPanAxes(Vec2 factors) {
    panHorizontalOffsetter->SetOffsetFactor(Clamp01(factors.x));
    panVerticalOffsetter->SetOffsetFactor(Clamp01(factors.y));
}

void CameraView::LookAt(Vec3 cameraPosition, SceneObject& lookatTarget, float objectHeight) {
    cameraLookat->LookAt(cameraPosition, lookatTarget, objectHeight);
}

void CameraView::ResetLookAt() {
    cameraLookat->Reset();
}

Vec3 CameraView::ScreenToWorldPosition(Vec2 screenPosition, float distance) const {
    return myCamera->ScreenToWorldPoint({screenPosition, distance});
}

Ray CameraView::ScreenPointToRay(Vec2 screenPosition) const {
    return myCamera->ScreenPointToRay(screenPosition);
}

Vec2 CameraView::WorldToScreenPoint(Vec3 worldPosition) const {
    return myCamera->WorldToScreenPoint(worldPosition);
}

Frustum CameraView::GetFrustrumPlanes() const {
    return myCamera->GetFrustum();
}

}  // namespace wf
