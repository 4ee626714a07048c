#pragma once

#include <memory>

#include "engine/render/frustum.h"
#include "framework/core/view.h"

namespace wf {

class Camera;
class CameraLookat;
class CameraLookAtCompletedEvent;
class CameraOffsetter;
class CameraPushedFullyLeftEvent;
class CameraPushedFullyRightEvent;
class CameraPushFactorChangedEvent;
class Texture;
struct CameraStatus;

/// The camera rig through which the world is seen. Screen positions are pixels from the bottom left.
class ICamera : public virtual IView {
public:
    /// Where the rig faces, whatever a look-at does.
    virtual Vec3 Direction() const = 0;
    /// Seconds of pan input since the zoom last changed.
    virtual float PanDuration() const = 0;

    /// At the size of the screen, without the interface.
    virtual std::shared_ptr<Texture> TakePicture() = 0;
    virtual void TurnOn() = 0;
    /// Draws nothing of the world, for when something covers it.
    virtual void TurnOff() = 0;

    /// Leans towards the next area by one step of movement input; positive is to the right.
    virtual void Push(float pushDelta) = 0;
    virtual void ResetPush() = 0;
    /// By a pinch of that many pixels.
    virtual void Zoom(float zoomDelta) = 0;
    virtual void ZoomWithFactor(float zoomFactor) = 0;
    /// Eases to half zoom, or to none.
    virtual void ResetZoom(bool zoomIn) = 0;
    /// By one step of movement input.
    virtual void Pan(Vec2 panDelta) = 0;

    /// Moves to frame an object of that height, then dispatches `CameraLookAtCompletedEvent`.
    virtual void LookAt(Vec3 cameraPosition, SceneObject& lookatTarget, float objectHeight) = 0;
    virtual void ResetLookAt() = 0;

    virtual Vec3 ScreenToWorldPosition(Vec2 screenPosition, float distance) const = 0;
    virtual Ray ScreenPointToRay(Vec2 screenPosition) const = 0;
    /// Gives a position even for a point behind the camera.
    virtual Vec2 WorldToScreenPoint(Vec3 worldPosition) const = 0;
    virtual Frustum GetFrustrumPlanes() const = 0;

protected:
    ~ICamera() = default;
};

/// The root of "Views/Camera". Each axis moves an object of its own, so their offsets add up on the way down to the
/// camera.
class CameraView : public View, public ICamera {
public:
    void Describe(Fields& f) override;
    void Initialize() override;

    Vec3 Direction() const override { return Object().Forward(); }
    float PanDuration() const override { return panDuration; }
    std::shared_ptr<Texture> TakePicture() override;
    void TurnOn() override;
    void TurnOff() override;
    void Push(float pushDelta) override;
    void ResetPush() override;
    void Zoom(float zoomDelta) override;
    void ZoomWithFactor(float zoomFactor) override;
    void ResetZoom(bool zoomIn) override;
    void Pan(Vec2 panDelta) override;
    void LookAt(Vec3 cameraPosition, SceneObject& lookatTarget, float objectHeight) override;
    void ResetLookAt() override;
    Vec3 ScreenToWorldPosition(Vec2 screenPosition, float distance) const override;
    Ray ScreenPointToRay(Vec2 screenPosition) const override;
    Vec2 WorldToScreenPoint(Vec3 worldPosition) const override;
    Frustum GetFrustrumPlanes() const override;

private:
    void Awake() override;
    void OnPushFactorChanged(float factor);
    void OnZoomFactorChanged(float factor);
    void EaseZoomTo(float factor, float duration);
    void SetPanAxes(Vec2 factors);
    /// How far a full zoom brings the camera's line of sight from the ray through that point of the screen's edge.
    float PanReach(Vec2 edgePoint) const;

    Inject<CameraPushedFullyRightEvent> cameraPushedFullyRightEvent{this, "cameraPushedFullyRightEvent"};
    Inject<CameraPushedFullyLeftEvent> cameraPushedFullyLeftEvent{this, "cameraPushedFullyLeftEvent"};
    Inject<CameraPushFactorChangedEvent> cameraPushFactorChangedEvent{this, "cameraPushFactorChangedEvent"};
    Inject<CameraLookAtCompletedEvent> cameraLookAtCompletedEvent{this, "cameraLookAtCompletedEvent"};
    Inject<CameraStatus> cameraStatus{this, "cameraStatus"};
    Inject<Ref<ICamera>> cameraRef{this, "cameraRef"};

    Handle<CameraOffsetter> pushOffsetter;
    float screenCoveragePerUnitPush = 0;
    Handle<CameraOffsetter> zoomOffsetter;
    float screenCoveragePerUnitZoom = 1;
    /// Optional. Goes from 0 to 1 over the second half of the zoom.
    Handle<CameraOffsetter> closeUpOffsetter;
    Handle<CameraOffsetter> panHorizontalOffsetter;
    Handle<CameraOffsetter> panVerticalOffsetter;
    float screenCoveragePerUnitPan = 0;
    Handle<CameraLookat> cameraLookat;

    Handle<Camera> myCamera;
    LayerMask cullingMasks;
    float panDuration = 0;
};

}  // namespace wf
