#pragma once

#include <vector>

#include "framework/ui/ui_animation.h"

namespace wf {

/// Drives the animations on and below its object together, and finishes in the frame after the last has stopped. A
/// group without animations ignores every call and never calls back; an inactive one finishes inside the call.
class AnimatedUIGroup : public AnimatedWidget {
public:
    void Describe(Fields& f) override;

    /// The callback replaces that of an earlier call which has not finished.
    void AnimateIn(Callback<> onComplete = {});
    void AnimateOut(Callback<> onComplete = {}, bool destroyOnComplete = false);
    void AnimateOut(bool destroyOnComplete) { AnimateOut({}, destroyOnComplete); }
    /// True when there is nothing to animate, so that no call would ever finish.
    bool IsEmpty() const { return uiAnimationComponents.empty(); }

protected:
    void OnLoaded() override;
    void Awake() override;

private:
    void Animate(void (UIAnimation::*start)(), Callback<> callback, bool destroyOnComplete);
    Routine WaitForAnimations();
    void Finish();

    UIAnimation::State startingState = UIAnimation::State::Unset;
    bool animateInOnAwake = false;

    Callback<> onComplete;
    std::vector<Handle<UIAnimation>> uiAnimationComponents;
    bool destroyAfterAnimateOut = false;
    RoutineHandle waiting;
};

}  // namespace wf
