/*
 * Tweens its object's pose and the camera's field of view to frame a target, then tracks that
 * target until a reset or another look-at. `SetCamera` has to come first. `LookAt` and `Reset`
 * both begin with `StopMoving`, so movements never compete.
 */
#include "world/camera/camera_lookat.h"

#include "engine/animation/tween.h"
#include "engine/core/clock.h"
#include "engine/render/camera.h"

namespace wf {

WF_COMPONENT(CameraLookat);

void CameraLookat::Describe(Fields& f) {
    f("duration", duration);
    f("easeIn", easeIn);
    f("easeOut", easeOut);
    f("followLookAtSpeed", followLookAtSpeed);
    f("ignoreY", ignoreY);
}

void CameraLookat::SetCamera(Camera& camera) {
    myCamera = &camera;
    identityFieldOfView = camera.FieldOfView();
}

void CameraLookat::LookAt(Vec3 cameraPosition, SceneObject& lookatTarget, float objectHeight) {
    StopMoving();
    // Set after `StopMoving`, which clears it. `Update` stays idle until `OnArrived` raises the
    // flag as well.
    lookatTransform = &lookatTarget;
    // Done before the rotation and field of view are worked out, so both use the height the camera
    // will really have.
    if (ignoreY) cameraPosition.y = Object().Position().y;

    const Vec3 objectPosition = lookatTarget.Position();
    // This tween alone reports the arrival; the other two run for the same duration.
    Tween::Rotate(&Object(), LookRotation(objectPosition - cameraPosition), duration)
        .SetEase(easeIn)
        .OnComplete({this, &CameraLookat::OnArrived});
    Tween::Move(&Object(), cameraPosition, duration).SetEase(easeIn);
    Tween::FieldOfView(myCamera, GetFieldOfView(cameraPosition, objectPosition, objectHeight), duration)
        .SetEase(easeIn);
}

void CameraLookat::Reset() {
    StopMoving();
    // The goals are local, unlike those of `LookAt`, so the camera ends at its parent's pose even
    // if the parent moves meanwhile.
    Tween::LocalRotate(&Object(), Quat(), duration).SetEase(easeOut);
    Tween::LocalMove(&Object(), Vec3(0), duration).SetEase(easeOut);
    Tween::FieldOfView(myCamera, identityFieldOfView, duration).SetEase(easeOut);
}

float CameraLookat::GetFieldOfView(Vec3 cameraPosition, Vec3 objectPosition, float objectHeight) const {
    const float depth = glm::dot(objectPosition - cameraPosition, myCamera->Object().Forward());
    // A height of 2 at depth 1 gives 2 * atan(1), or 90 degrees. The angle nears 180 as the depth
    // nears 0.
    return 2 * std::atan(objectHeight / 2 / std::abs(depth)) * kRadToDeg;
}

void CameraLookat::Update() {
    if (!followLookAtTransform || !lookatTransform) return;
    const Quat wanted = LookRotation(lookatTransform->Position() - Object().Position());
    // Turns by a share of the remaining angle: a 0.02 s frame at speed 5 covers a tenth of it, so
    // the turn slows as it closes in.
    Object().SetRotation(Slerp(Object().Rotation(), wanted, Time::DeltaTime() * followLookAtSpeed));
}

void CameraLookat::OnArrived() {
    // Set before the signal, so that a listener calling `LookAt` or `Reset` can clear it again.
    followLookAtTransform = true;
    LookAtCompletedSignal.Invoke();
}

void CameraLookat::StopMoving() {
    lookatTransform = nullptr;
    followLookAtTransform = false;
    Tween::KillAll(&Object());
    // The field-of-view tween belongs to the camera and not to this object, so it needs its own
    // kill.
    Tween::KillAll(myCamera);
}

}  // namespace wf
