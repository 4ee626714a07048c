#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace wf {

/// Eases the field of view of the first camera on or below its object. A new animation drops the running one and its
/// callback.
class FieldOfViewAnimation : public Component {
public:
    struct FieldOfViewAnimateData {
        float Duration = 0;
        float TargetFOV = 0;

        void Describe(Fields& f);
    };

    void Describe(Fields& f) override;

    void AnimateIn(Callback<> onDone = {}) { Animate(fieldOfViewAnimateInData, std::move(onDone)); }
    void AnimateIn(FieldOfViewAnimateData data, Callback<> onDone = {}) { Animate(data, std::move(onDone)); }
    void AnimateOut(Callback<> onDone = {}) { Animate(fieldOfViewAnimateOutData, std::move(onDone)); }
    void AnimateOut(FieldOfViewAnimateData data, Callback<> onDone = {}) { Animate(data, std::move(onDone)); }
    /// Leaves the field of view where it is.
    void StopFieldOfViewAnimation() { animation.Kill(); }

private:
    void Awake() override;
    void Animate(FieldOfViewAnimateData data, Callback<> onDone);

    FieldOfViewAnimateData fieldOfViewAnimateInData;
    FieldOfViewAnimateData fieldOfViewAnimateOutData;
    Handle<Camera> myCamera;
    Tween animation;
};

}  // namespace wf
