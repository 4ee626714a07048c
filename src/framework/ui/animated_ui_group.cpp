/*
 * Starts a set of animations together and waits for them as one. OnLoaded collects them; Animate
 * stores the callback and the destroy flag, starts each animation and launches a routine that
 * polls until none plays; Finish calls back and may destroy the object. A new call replaces the
 * stored callback, the flag and the wait.
 */
#include "framework/ui/animated_ui_group.h"

#include <algorithm>

namespace wf {
namespace {

bool IsPlaying(const UIAnimation* animation) {
    return animation && animation->IsAnimating();
}

}  // namespace

WF_COMPONENT(AnimatedUIGroup);

void AnimatedUIGroup::Describe(Fields& f) {
    f("startingState", startingState);
    f("animateInOnAwake", animateInOnAwake);
}

void AnimatedUIGroup::OnLoaded() {
    // Collected once, so an animation added below later is not driven.
    for (UIAnimation* animation : Object().GetComponentsInChildren<UIAnimation>(Inactive::Include)) {
        if (!animation->IgnoreGroup()) uiAnimationComponents.emplace_back(animation);
    }
}

void AnimatedUIGroup::Awake() {
    for (UIAnimation* animation : uiAnimationComponents) {
        if (animation && startingState != UIAnimation::State::Unset) animation->SetStateTo(startingState);
    }
    if (animateInOnAwake) AnimateIn();
}

void AnimatedUIGroup::AnimateIn(Callback<> onComplete) {
    Animate(&UIAnimation::AnimateIn, std::move(onComplete), false);
}

void AnimatedUIGroup::AnimateOut(Callback<> onComplete, bool destroyOnComplete) {
    Animate(&UIAnimation::AnimateOut, std::move(onComplete), destroyOnComplete);
}

void AnimatedUIGroup::Animate(void (UIAnimation::*start)(), Callback<> callback, bool destroyOnComplete) {
    if (uiAnimationComponents.empty()) return;
    onComplete = std::move(callback);
    destroyAfterAnimateOut = destroyOnComplete;
    for (UIAnimation* animation : uiAnimationComponents) {
        if (animation) (animation->*start)();
    }

    // An earlier wait that has just seen everything at rest would finish this call before it has played.
    waiting.Stop();
    if (!Object().IsActiveInHierarchy()) return Finish();
    waiting = StartRoutine(WaitForAnimations());
}

Routine AnimatedUIGroup::WaitForAnimations() {
    {
        // The inner block ends the lock before Finish, so the callback runs with this group's hold
        // released.
        const ScopedLock lock(this);
        for (bool playing = true; playing;) {
            playing = std::ranges::any_of(uiAnimationComponents, IsPlaying);
            // Waits once more even when nothing plays: if the check in frame 10 finds all at rest,
            // Finish runs in frame 11.
            co_await NextFrame();
        }
    }
    Finish();
}

void AnimatedUIGroup::Finish() {
    // The callback may start the next animation, and with it decide anew.
    const bool destroy = destroyAfterAnimateOut;
    onComplete.Fire();
    // After AnimateOut with destruction, a callback that calls AnimateIn resets the flag to false,
    // and the object stays.
    if (destroy && destroyAfterAnimateOut) Object().Destroy();
}

}  // namespace wf
