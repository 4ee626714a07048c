/*
 * Runs two-way UI transitions. Animate kills the running tween, gets a new one from the subclass
 * through StartTween, and hands it to Follow, which records the direction and hooks up completion.
 * SetStateTo kills the tween too, but reaches the end state through JumpTo, without a new tween.
 * The slap goes around Animate and calls Follow directly, so it can run again in a direction it
 * already has. The tween that StartTween returns is the one whose end counts as the end of the
 * animation.
 */
#include "framework/ui/ui_animation.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace wf {

WF_COMPONENT(TransformRectTransform);
WF_COMPONENT(FadeCanvasGroup);
WF_COMPONENT(FadeImage);
WF_COMPONENT(SlapRectTransform);

void UIAnimation::Describe(Fields& f) {
    f("startingState", startingState);
    f("ignoreGroup", ignoreGroup);
}

void UIAnimation::Initialize() {
    if (startingState != State::Unset) SetStateTo(startingState);
}

void UIAnimation::SetStateTo(State state) {
    // The exchange stores the new state even when the method then returns. Unset is stored as
    // well, but there is no place to jump to for it.
    if (std::exchange(currentState, state) == state || state == State::Unset) return;
    tween.Kill();
    JumpTo(state);
}

void UIAnimation::Animate(State direction) {
    // While Enabled() is false the way in is refused, but the way out is still taken.
    if (currentState == direction || (direction == State::In && !Enabled())) return;
    tween.Kill();
    Follow(direction, StartTween(direction));
}

void UIAnimation::Follow(State direction, const Tween& newTween) {
    // The direction is set at the start and not on completion, so Animate drops a repeated request
    // while the tween is still running.
    currentState = direction;
    tween = newTween;
    LockUnlessKilled(tween);
    // These point to virtual methods, so completion reaches an override such as those of
    // FadeCanvasGroup.
    tween.OnComplete(
        {this, direction == State::In ? &UIAnimation::OnAnimationInComplete : &UIAnimation::OnAnimationOutComplete});
}

void TransformRectTransform::TransformData::Describe(Fields& f) {
    f("position", Position);
    f("duration", Duration);
    f("ease", Easing);
}

void TransformRectTransform::Describe(Fields& f) {
    UIAnimation::Describe(f);
    f("target", target);
    f("animateInData", animateInData);
    f("animateOutData", animateOutData);
}

Tween TransformRectTransform::StartTween(State direction) {
    if (!Require(target, "target")) return {};
    const TransformData& data = DataOf(direction);
    // Unlike a fade, this puts nothing at a start position first, so a reversed move does not jump
    // to the far end.
    return Tween::AnchoredMove(target, data.Position, data.Duration).SetEase(data.Easing);
}

void TransformRectTransform::JumpTo(State state) {
    if (Require(target, "target")) target->SetAnchoredPosition(DataOf(state).Position);
}

void FadeAnimation::FadeData::Describe(Fields& f) {
    f("delay", Delay);
    f("targetAlpha", TargetAlpha);
    f("duration", Duration);
    f("ease", Easing);
}

void FadeAnimation::Describe(Fields& f) {
    UIAnimation::Describe(f);
    f("animateInData", animateInData);
    f("animateOutData", animateOutData);
}

// The template is defined in this source file, so the subclasses that call it have their
// StartTween here too.
template <class Target>
Tween FadeAnimation::Fade(const Handle<Target>& target, State direction) {
    if (!Require(target, "target")) return {};
    const FadeData& data = direction == State::In ? animateInData : animateOutData;
    // The alpha jumps before the delay begins. With the default alphas, a fade in that interrupts
    // a fade out at 0.4 drops to 0, waits out its delay there and then rises to 1.
    target->SetAlpha(AlphaOf(direction == State::In ? State::Out : State::In));
    return Tween::Alpha(target, data.TargetAlpha, data.Duration).SetEase(data.Easing).SetDelay(data.Delay);
}

void FadeCanvasGroup::Describe(Fields& f) {
    FadeAnimation::Describe(f);
    f("target", target);
}

void FadeCanvasGroup::OnLoaded() {
    if (!target) target = GetComponent<CanvasGroup>();
}

Tween FadeCanvasGroup::StartTween(State direction) {
    return Fade(target, direction);
}

void FadeCanvasGroup::JumpTo(State state) {
    if (!Require(target, "target")) return;
    target->SetAlpha(AlphaOf(state));
    target->SetInteractable(state == State::In);
    target->SetBlocksRaycasts(state == State::In);
}

void FadeCanvasGroup::OnAnimationInComplete() {
    // The tween changes only the alpha. JumpTo then sets the pointer flags, so a group that was
    // out takes no input until its fade in is complete.
    JumpTo(State::In);
    UIAnimation::OnAnimationInComplete();
}

void FadeCanvasGroup::OnAnimationOutComplete() {
    JumpTo(State::Out);
    UIAnimation::OnAnimationOutComplete();
}

void FadeImage::Describe(Fields& f) {
    FadeAnimation::Describe(f);
    f("target", target);
}

void FadeImage::OnLoaded() {
    if (!target) target = GetComponent<Image>();
}

Tween FadeImage::StartTween(State direction) {
    return Fade(target, direction);
}

void FadeImage::JumpTo(State state) {
    if (Require(target, "target")) target->SetAlpha(AlphaOf(state));
}

void SlapRectTransform::SlapData::Describe(Fields& f) {
    f("delay", Delay);
    f("startScale", StartScale);
    f("startRotation", StartRotation);
    f("duration", Duration);
    f("punchAmount", PunchAmount);
    f("punchDuration", PunchDuration);
    f("ease", Easing);
}

void SlapRectTransform::Describe(Fields& f) {
    UIAnimation::Describe(f);
    f("target", target);
    f("animateInData", animateInData);
}

Tween SlapRectTransform::StartTween(State) {
    if (!Require(target, "target")) return {};
    const SlapData& data = animateInData;
    SceneObject* object = &target->Object();
    object->SetLocalScale(Vec3(data.StartScale));
    // The tilt is added to the present rotation, while the turn below ends at the rotation stored
    // on loading.
    object->SetLocalRotation(object->LocalRotation() * AngleAxis(data.StartRotation, kForward));

    Tween::Scale(object, Vec3(1.f), data.Duration).SetEase(data.Easing).SetDelay(data.Delay);
    const Tween turn =
        Tween::LocalRotate(object, identityRotation, data.Duration).SetEase(data.Easing).SetDelay(data.Delay);
    // The punch waits for the scale tween to end, so the two do not work on the scale together.
    // With the defaults, completion comes with the turn at 0.2 s and the punch runs on until 0.4
    // s.
    Tween::PunchScale(object, Vec3(data.PunchAmount), data.PunchDuration).SetDelay(data.Duration + data.Delay);
    return turn;
}

}  // namespace wf
