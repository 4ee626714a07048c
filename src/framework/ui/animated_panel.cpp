/*
 * Animates a panel in or out and reports when it has arrived. PopIn and PopOut wrap their closing
 * steps in a callback and hand it to Pop, which stops the running tween, starts the one StartTween
 * picks and runs the callback on completion. When there is nothing to play, JumpTo sets the end
 * state and the callback runs inside the call.
 */
#include "framework/ui/animated_panel.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace wf {

WF_COMPONENT(AnimatedPanel);

void AnimatedPanel::Describe(Fields& f) {
    f("selectedAnimationType", selectedAnimationType);
    f("popInOnAwake", popInOnAwake);
    f("duration", duration);
    f("easeIn", easeIn);
    f("easeOut", easeOut);
    f("ignoreAnimation", ignoreAnimation);
    f("canvasGroup", canvasGroup);
    f("moveIn", moveIn);
    f("moveOut", moveOut);
    f("punchScale", punchScale);
    f("punchFrequency", punchFrequency);
    f("punchElasticity", punchElasticity);
}

void AnimatedPanel::Awake() {
    if (popInOnAwake) PopIn();
}

void AnimatedPanel::PopIn(Callback<> onPopIn, bool instant) {
    Pop(true, instant, {this, [this, onPopIn] {
                            // The flag and the lock change before the signal, so that listeners
                            // see the new state and are not blocked by this panel.
                            currentlyPoppedIn = true;
                            Remove(this);
                            PoppedInSignal.Invoke();
                            onPopIn();
                        }});
}

void AnimatedPanel::PopOut(Callback<> onPopOut, bool destroyOnFinish, bool instant) {
    Pop(false, instant, {this, [this, onPopOut, destroyOnFinish] {
                             currentlyPoppedIn = false;
                             Remove(this);
                             PoppedOutSignal.Invoke();
                             onPopOut();
                             if (destroyOnFinish) Object().Destroy();
                         }});
}

void AnimatedPanel::Pop(bool in, bool instant, Callback<> finish) {
    Tween::KillAll(&Object());
    // A Fade runs on the canvas group rather than on the object, so the last tween is also stopped
    // through its own handle.
    tweener.Kill();

    tweener = instant ? Tween() : StartTween(in);
    // An instant pop and a Fade without its canvas group both arrive here with an empty tween, so
    // their callback still comes.
    if (tweener.IsDone()) {
        JumpTo(in);
        return finish();
    }
    if (easeIn == Ease::Unset) easeIn = Ease::OutBack;
    if (easeOut == Ease::Unset) easeOut = Ease::InBack;
    tweener.SetEase(in ? easeIn : easeOut).OnComplete(std::move(finish));
    if (!ignoreAnimation) LockUnlessKilled(tweener);
}

Tween AnimatedPanel::StartTween(bool in) {
    switch (selectedAnimationType) {
        case AnimationType::Scale: return Tween::Scale(&Object(), Vec3(in ? 1.f : 0.f), duration);
        // Punch plays the same way in both directions, and JumpTo has no case for it.
        case AnimationType::Punch:
            return Tween::PunchScale(&Object(), Vec3(-punchScale), duration, punchFrequency, punchElasticity);
        case AnimationType::Fade:
            return Require(canvasGroup, "canvas group") ? Tween::Alpha(canvasGroup, in ? 1.f : 0.f, duration) : Tween();
        case AnimationType::Move: return Tween::AnchoredMove(RectTransform::Of(*this), in ? moveIn : moveOut, duration);
    }
    return {};
}

void AnimatedPanel::JumpTo(bool in) {
    if (selectedAnimationType == AnimationType::Scale) Object().SetLocalScale(Vec3(in ? 1.f : 0.f));
    if (selectedAnimationType == AnimationType::Fade && canvasGroup) canvasGroup->SetAlpha(in ? 1.f : 0.f);
    if (selectedAnimationType == AnimationType::Move)
        RectTransform::Of(*this)->SetAnchoredPosition(in ? moveIn : moveOut);
}

}  // namespace wf
