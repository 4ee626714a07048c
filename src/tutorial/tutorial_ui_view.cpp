/*
 * Runs the tutorial overlay: a speech bubble with a talking face, a dimming layer and a copy of
 * the element to press. `SetStep` keeps its own copy of the step and lays out the screen, `Show`
 * pops the bubble in after a delay, and `Update` watches for presses and pulses what the player
 * should look at. The next button, a press on the target, a press anywhere and a reported tag all
 * meet in `FinishStep`, which only dispatches a signal and leaves the status to the commands.
 * `Hide` forgets the step, and with it `Update` has nothing to do.
 */
#include "tutorial/tutorial_ui_view.h"

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/core/utf8.h"
#include "engine/platform/input.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/core/coroutine_helper.h"
#include "framework/ui/animated_button.h"
#include "framework/ui/animated_panel.h"
#include "gamedata/save/game_state_model.h"
#include "tutorial/tutorial_highlight.h"

namespace wf {
namespace {

constexpr float kDimAlpha = 0.5f;
constexpr float kDimDelay = 0.6f;
constexpr float kDimSeconds = 0.2f;
constexpr float kShowDelay = 0.75f;
constexpr float kTalkSeconds = 0.5f;
// Longer than the bubble's delay, so that a tap can only go on from a step that has been seen.
constexpr float kSecondsBeforeAnyTap = 1;

constexpr float kPulseScale = 0.2f;
constexpr float kPulseScaleSeconds = 0.2f;
constexpr float kPulseDegrees = 10;
constexpr float kPulseTurnSeconds = 0.75f;

constexpr int kEmojiTilt = 20;
constexpr float kEmojiScale = 2;
constexpr float kEmojiTurnSeconds = 1;
constexpr float kEmojiGrowSeconds = 1.5f;
constexpr float kEmojiShrinkSeconds = 0.5f;

void Reveal(AnimatedPanel& panel) {
    panel.Object().SetActive(true);
    panel.PopIn();
}

void Conceal(AnimatedPanel& panel) {
    // Switched off only when the pop-out has ended, as doing so at once would cut the animation
    // short.
    panel.PopOut({&panel, [&panel] { panel.Object().SetActive(false); }});
}

// The target may be the button itself or a direct child of it, such as its label. It looks no
// further up than the parent, and gives null if neither has a button.
Ptr<Button> ButtonOf(const SceneObject& target) {
    const auto own = target.GetComponent<Button>();
    return own || !target.Parent() ? own : target.Parent()->GetComponent<Button>();
}

}  // namespace

WF_COMPONENT(UITutorialUIView);

void UITutorialUIView::Describe(Fields& f) {
    f("nextButton", nextButton);
    f("containerPanel", containerPanel);
    f("blockRaycastAnimatedPanel", blockRaycastAnimatedPanel);
    f("textLabel", textLabel);
    f("blockRaycasts", blockRaycasts);
    f("talkParameterName", talkParameterName);
    f("disruptionGuardian", disruptionGuardian);
    f("disillusionmentGuardian", disillusionmentGuardian);
    f("discoveryGuardian", discoveryGuardian);
    f("emojiGraphic", emojiGraphic);
    f("attentionTargetDelay", attentionTargetDelay);
}

void UITutorialUIView::Awake() {
    blockRaycasts->Object().SetActive(false);
    containerPanel->Object().SetActive(false);
    emojiGraphic->SetActive(false);
    for (Animator* face : {disruptionGuardian, disillusionmentGuardian, discoveryGuardian})
        face->Object().SetActive(false);
}

void UITutorialUIView::Initialize() {
    uiTutorialRef->Set(this);
    Listen(nextButton->ClickSignal, this, [this] { FinishStep(false); });
    // The layer's own alpha fades in once, here; for later steps it is shown and hidden through
    // its panel.
    blockRaycasts->SetAlpha(0);
    Tween::Alpha(blockRaycasts, kDimAlpha, kDimSeconds).SetDelay(kDimDelay);
}

void UITutorialUIView::Show() {
    // A second call starts the delay afresh, so two routines do not both pop the bubble in.
    showing.Stop();
    showing = StartRoutine(PopBubbleIn());
}

Routine UITutorialUIView::PopBubbleIn() {
    co_await WaitForSeconds(kShowDelay);
    Reveal(*containerPanel);
    // `Update` accepts no press on the target or beside the next button before this is first set.
    isPoppedIn = true;
    Talk();
}

void UITutorialUIView::Hide() {
    // A bubble still waiting for its delay would otherwise pop in after the overlay was hidden.
    showing.Stop();
    step.reset();
    Conceal(*containerPanel);
    SetDimmed(false);
    ClearHighlight();
}

void UITutorialUIView::SetText(std::string text) {
    textLabel->SetText(std::move(text));
    Talk();
}

void UITutorialUIView::SetStep(const TutorialStep& newStep) {
    // A copy, because the tutorial that owns the step can go with its screen while the overlay
    // lives on.
    step = newStep;
    ClearHighlight();
    PlaceBubble(step->LocationOnScreen);

    const bool offersNext = Present(*step);
    nextButton->Object().SetActive(offersNext);
    // Only a step with nothing to point at goes on at a tap anywhere. With a target or region, the
    // player uses that or the next button.
    goesOnAtAnyTap = offersNext && !step->Target && !step->CustomClickRect;
    stepSeconds = 0;
    // A required region, or a step that waits on conditions alone, leaves nothing to pulse.
    if (offersNext) {
        attentionTarget = &nextButton->Object();
    } else if (step->Target) {
        attentionTarget = &standIn->Copy();
    }
}

bool UITutorialUIView::Present(const TutorialStep& shown) {
    const bool hasRegion = !shown.Target && shown.CustomClickRect;
    // With a region, the layer lets presses through to the interface. Otherwise it catches them,
    // and `ForwardPressToTarget` hands on those meant for the target.
    blockRaycasts->SetRaycastTarget(!hasRegion);
    blockRaycasts->SetOpening(hasRegion ? shown.CustomClickRect.Get() : nullptr);

    RectTransform* const highlighted = hasRegion ? shown.CustomClickRect : shown.Target;
    if (!highlighted) {
        SetDimmed(shown.Conditions.empty());
        return shown.Conditions.empty();
    }
    SetDimmed(true);
    // A region may hold what the player moves through the dimming, which a copy would not show.
    standIn = &StandIn::Create(*highlighted, blockRaycasts->Object(), !hasRegion);
    return !(hasRegion ? shown.RequireTapOnCustomClickRect : shown.RequireTapOnTarget);
}

void UITutorialUIView::PlaceBubble(TutorialStepLocation location) {
    RectTransform& bubble = *RectTransform::Of(*containerPanel);
    // `Unchanged` keeps the height of the step before, and the horizontal position is kept in
    // every case.
    Vec2 position = bubble.AnchoredPosition();
    if (location == TutorialStepLocation::Low) position.y = TutorialStep::LOW_LOCATION;
    if (location == TutorialStepLocation::Mid) position.y = TutorialStep::MID_LOCATION;
    if (location == TutorialStepLocation::High) position.y = TutorialStep::HIGH_LOCATION;
    bubble.SetAnchoredPosition(position);
}

void UITutorialUIView::SetDimmed(bool dimmed) {
    dimmed ? Reveal(*blockRaycastAnimatedPanel) : Conceal(*blockRaycastAnimatedPanel);
}

void UITutorialUIView::ClearHighlight() {
    // Completed and not just stopped, because the next button outlives the step and must not be
    // left halfway through a pulse.
    if (attentionTarget) Tween::CompleteAll(attentionTarget);
    attentionTarget = nullptr;
    if (standIn) standIn->Object().Destroy();
    standIn = nullptr;
}

void UITutorialUIView::ValidateStep(const std::string& tag) {
    if (step && step->CustomValidateTag == tag) FinishStep(true);
}

bool UITutorialUIView::OnValidation(const std::string& tag) const {
    // If the last step has the tag "a" and a listener has already started a tutorial whose step
    // has "b", "a" still gives true and "b" false until the dispatch ends.
    if (uiTutorialStatus->FinishingTag) return *uiTutorialStatus->FinishingTag == tag;
    return step && step->CustomValidateTag == tag;
}

void UITutorialUIView::FinishStep(bool reward) {
    // A press or tag that arrives with no step shown, or after the tutorial has gone, is dropped.
    // Listeners may call `SetStep` or `Hide` during the dispatch, so do not rely on `step` being
    // the same afterwards.
    if (step && uiTutorialStatus->IsActive()) finishedUITutorialStepEvent->Dispatch(reward);
}

void UITutorialUIView::Update() {
    if (!step) return;
    // The tutorial went with its screen or was called off, and nothing else would lift the dimming.
    if (!uiTutorialStatus->IsActive()) return Hide();

    DrawAttention();
    stepSeconds += Time::DeltaTime();
    if (isPoppedIn && step->Target && step->RequireTapOnTarget && ForwardPressToTarget()) FinishStep(true);
    // If the line above has just led to a new step, `stepSeconds` is back at 0, so the same press
    // cannot end that one too.
    if (isPoppedIn && goesOnAtAnyTap && stepSeconds > kSecondsBeforeAnyTap && IsPressBesideNext()) FinishStep(false);
}

// Looks at the first touch that began in this frame. One on the next button or its children does
// not count, because the button's own click already ends the step and the two together would
// finish two steps.
bool UITutorialUIView::IsPressBesideNext() const {
    const auto touches = Input::Touches();
    const auto press = std::ranges::find(touches, TouchPhase::Began, &Touch::Phase);
    if (press == touches.end()) return false;
    const SceneObject& next = nextButton->Object();
    return std::ranges::none_of(EventSystem::RaycastAll(press->Position),
                                [&](const Handle<SceneObject>& hit) { return hit->IsWithin(next); });
}

// Clicks the target's button on behalf of the dimming layer that lies above it, and returns true
// only if the click was delivered. Otherwise the step stays as it is and the player can press
// again.
bool UITutorialUIView::ForwardPressToTarget() const {
    const auto touches = Input::Touches();
    const auto press = std::ranges::find(touches, TouchPhase::Began, &Touch::Phase);
    // The button would drop the click, and the tutorial would move on without it.
    if (press == touches.end() || AnimatedWidget::IsAnyWidgetAnimating()) return false;

    // The original and not its copy: while veiled it is transparent but still takes presses.
    const SceneObject& target = step->Target->Object();
    const auto button = ButtonOf(target);
    const auto isOnTarget = [&](const Handle<SceneObject>& hit) { return hit->IsWithin(target); };
    if (!button || !button->TakesPresses()) return false;
    // All hits are searched and not just the topmost, since the overlay lies above the target.
    if (std::ranges::none_of(EventSystem::RaycastAll(press->Position), isOnTarget)) return false;

    // Sent as the finger goes down, so both positions are the same. The button gets its click
    // before `Update` finishes the step.
    button->OnPointerClick({.PointerId = press->Id, .Position = press->Position, .PressPosition = press->Position});
    return true;
}

void UITutorialUIView::DrawAttention() {
    attentionTargetTimer += Time::DeltaTime();
    if (attentionTargetTimer <= attentionTargetDelay) return;
    // Set back even when there is nothing to pulse. The timer runs on across steps, so a new step
    // gets its first pulse within one delay and not always after a full one.
    attentionTargetTimer = 0;
    if (!attentionTarget) return;

    const float degrees = Random::Range(0, 2) == 0 ? -kPulseDegrees : kPulseDegrees;
    Tween::PunchScale(attentionTarget, Vec3(kPulseScale), kPulseScaleSeconds);
    Tween::PunchRotation(attentionTarget, {0, 0, degrees}, kPulseTurnSeconds);
}

void UITutorialUIView::ShowEmoji() {
    // Both the routine and its tweens have to stop, or those of an earlier emoji would go on
    // scaling this one and switch it off too soon.
    emoji.Stop();
    Tween::KillAll(emojiGraphic);
    emoji = StartRoutine(PlayEmoji());
}

Routine UITutorialUIView::PlayEmoji() {
    const auto tilt = static_cast<float>(Random::Range(-kEmojiTilt, kEmojiTilt));
    emojiGraphic->SetLocalScale(Vec3(0));
    emojiGraphic->SetActive(true);
    // Not awaited, so the turn runs beside the growing: it ends after 1 second, the growing after
    // 1.5, and the emoji is gone after 2.
    Tween::LocalRotate(emojiGraphic, FromEuler({0, 0, tilt}), kEmojiTurnSeconds);
    co_await Tween::Scale(emojiGraphic, Vec3(kEmojiScale), kEmojiGrowSeconds).SetEase(Ease::OutElastic);
    co_await Tween::Scale(emojiGraphic, Vec3(0), kEmojiShrinkSeconds).SetEase(Ease::InBack);
    emojiGraphic->SetActive(false);
}

// Case does not matter in the phase's name, and without a game state the first phase is assumed.
// An unknown phase gives null, on which `Talk` leaves the faces as they are.
Ptr<Animator> UITutorialUIView::FaceOfPhase() const {
    const auto gameState = gameStateModelRef->Get();
    const std::string phase = gameState ? Utf8::ToLower(gameState->CurrentPhase) : "disruption";
    if (phase == "disruption" || phase == "hall") return disruptionGuardian.Get();
    if (phase == "disillusionment") return disillusionmentGuardian.Get();
    if (phase == "discovery") return discoveryGuardian.Get();
    return nullptr;
}

// Runs for each new text and again when the bubble appears, so the face also moves if the text was
// set before the bubble could be seen.
void UITutorialUIView::Talk() {
    Animator* const face = FaceOfPhase();
    if (!face) return;
    if (currentGuardianFace && currentGuardianFace != face) currentGuardianFace->Object().SetActive(false);
    currentGuardianFace = face;
    face->Object().SetActive(true);

    face->Play(talkParameterName);
    // Drops the end that an earlier call has scheduled. With texts at 0 and 0.3 seconds, the first
    // would otherwise stop the talking at 0.5 instead of 0.8.
    talking.Stop();
    talking = CoroutineHelper::Delay(kTalkSeconds, {face, [face] { face->Play(); }});
}

}  // namespace wf
