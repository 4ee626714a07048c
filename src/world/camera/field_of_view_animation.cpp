#include "world/camera/field_of_view_animation.h"

#include "engine/render/camera.h"

namespace wf {

WF_COMPONENT(FieldOfViewAnimation);

void FieldOfViewAnimation::FieldOfViewAnimateData::Describe(Fields& f) {
    f("duration", Duration);
    f("targetFOV", TargetFOV);
}

void FieldOfViewAnimation::Describe(Fields& f) {
    f("fieldOfViewAnimateInData", fieldOfViewAnimateInData);
    f("fieldOfViewAnimateOutData", fieldOfViewAnimateOutData);
}

void FieldOfViewAnimation::Awake() {
    myCamera = Object().GetComponentInChildren<Camera>();
}

void FieldOfViewAnimation::Animate(FieldOfViewAnimateData data, Callback<> onDone) {
    animation.Kill();
    // Owned by this component, so that a look-at, which kills the camera's tweens, cannot drop the callback.
    animation = Tween::Float(this, myCamera->FieldOfView(), data.TargetFOV, data.Duration,
                             {myCamera.Get(), &Camera::SetFieldOfView})
                    .SetEase(Ease::InSine)
                    .OnComplete(std::move(onDone));
}

}  // namespace wf
