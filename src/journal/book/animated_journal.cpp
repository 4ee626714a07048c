/*
 * Lays out the journal's turning pages from one value, flip: 0 is rest, up to 1 carries the middle
 * page away, and down to -1 brings the front page in. The tweens change only flip and
 * maxFlipPercentage; UpdateFlip turns those numbers into positions, rotations, fades and
 * visibility. Flip and ResetFlipOverTime start only while no widget is animating, and each pairs
 * Add at the start with Remove at the end. A finished turn fires the caller's callback and then
 * snaps back to rest.
 */
#include "journal/book/animated_journal.h"

#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace wf {
namespace {

// Rises fast and then levels off: 0 gives 0, 0.5 gives about 0.87 and 1 gives 1. The input must
// lie between 0 and 2, as the root of a negative number is not a number; callers stay within 0 to
// 1.
float EaseOutCirc(float x) {
    return std::sqrt(1 - (x - 1) * (x - 1));
}

// Blends each channel, alpha included: t = 0 gives a and t = 1 gives b. t is not clamped.
Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

WF_COMPONENT(AnimatedJournal);

void AnimatedJournal::Describe(Fields& f) {
    f("middlePage", middlePage);
    f("frontPage", frontPage);
    f("flipDuration", flipDuration);
    f("resetDuration", resetDuration);
    f("previewFlipPercentage", previewFlipPercentage);
    f("hiddenFlipPercentage", hiddenFlipPercentage);
    f("hiddenActivePageFlipPercentage", hiddenActivePageFlipPercentage);
    f("hiddenRotation", hiddenRotation);
    f("hiddenRotationZ", hiddenRotationZ);
    f("parent", parent);
    f("backPageFader", backPageFader);
    f("activePageFader", activePageFader);
    f("backPageFadeOut", backPageFadeOut);
    f("backPageFadeIn", backPageFadeIn);
}

void AnimatedJournal::UpdateFlip() {
    const float width = parent ? parent->Size().x : 0;
    // Only the positive half of flip counts here, so during a backward turn p stays 0 and the
    // middle page lies flat.
    const float p = EaseOutCirc(std::clamp(flip, 0.f, 1.f));
    if (middlePage) {
        // With a width of 1000, a percentage of 0.5 and flip at 0.5, p is about 0.87 and the page
        // stands at about -433. The height is left alone.
        middlePage->SetAnchoredPosition(
            {-(width * hiddenActivePageFlipPercentage * p), middlePage->AnchoredPosition().y});
        middlePage->Object().SetEulerAngles({0, p * hiddenRotation, p * hiddenRotationZ});
    }
    if (backPageFader) {
        backPageFader->SetColor(Mix(backPageFadeOut, backPageFadeIn, p));
        // The fader is switched off once the page is fully turned, and its active flag is touched
        // only when it changes.
        if (backPageFader->Object().IsActiveSelf() != (p < 1)) backPageFader->Object().SetActive(p < 1);
    }

    // The negative half drives the front page, which is therefore hidden at rest and during a
    // forward turn.
    const float q = std::clamp(flip, -1.f, 0.f);
    SetFrontShown(q != 0);
    const float c = EaseOutCirc(std::abs(q));
    if (frontPage) {
        // With a width of 1000, a hidden percentage of 0.2 and a maximum of 0.4, the page slides
        // from -800 to -600 as c goes from 0 to 1. A full turn raises the maximum to 1, which
        // brings it to 0, while its rotation unwinds to zero.
        const float from = width - width * hiddenFlipPercentage;
        const float to = width - width * maxFlipPercentage;
        frontPage->SetAnchoredPosition({-std::abs(from + (to - from) * c), frontPage->AnchoredPosition().y});
        frontPage->Object().SetEulerAngles(
            {0, hiddenRotation - c * hiddenRotation, hiddenRotationZ - c * hiddenRotationZ});
    }
    if (activePageFader) {
        // Runs opposite to the back page's fader: it starts at the fade-in colour, reaches the
        // fade-out colour as the front page arrives, and is inactive while c is 0.
        activePageFader->SetColor(Mix(backPageFadeOut, backPageFadeIn, 1 - c));
        const bool shown = 1 - c < 1;
        if (activePageFader->Object().IsActiveSelf() != shown) activePageFader->Object().SetActive(shown);
    }
}

void AnimatedJournal::SetFrontShown(bool shown) {
    if (!frontPage) return;
    // A group hides the page without putting its view to sleep, so that it is filled even while hidden.
    if (const auto group = frontPage->Object().GetComponent<CanvasGroup>()) {
        if ((group->Alpha() > 0) == shown) return;
        group->SetAlpha(shown ? 1.f : 0.f);
        group->SetBlocksRaycasts(shown);
    } else if (frontPage->Object().IsActiveSelf() != shown) {
        frontPage->Object().SetActive(shown);
    }
}

// Starts from the current flip, so a page that is already partly turned carries on from where it
// is.
Tween AnimatedJournal::TweenFlip(float to, float duration) {
    return Tween::Float(this, flip, to, duration, {this, [this](float value) { flip = value; }}).SetEase(Ease::OutExpo);
}

Tween AnimatedJournal::TweenMax(float to, float duration) {
    return Tween::Float(this, maxFlipPercentage, to, duration,
                        {this, [this](float value) { maxFlipPercentage = value; }})
        .SetEase(Ease::OutExpo);
}

// Returns false when the turn is refused; onDone is then neither kept nor fired.
bool AnimatedJournal::Flip(bool traverseForward, Callback<> onDone) {
    if (IsAnyWidgetAnimating()) return false;
    // Must come before the next two lines, as it clears isFlipping and may call Remove for this
    // widget.
    KillTweens();
    Add(this);
    isFlipping = true;
    onFlipDone = std::move(onDone);
    maxFlipPercentageTween = TweenMax(1, flipDuration);
    flipTween = TweenFlip(traverseForward ? 1.f : -1.f, flipDuration).OnComplete({this, &AnimatedJournal::OnTurnDone});
    return true;
}

void AnimatedJournal::OnTurnDone() {
    Remove(this);
    // What the caller changes now, such as the pages shown, is in place when the layout snaps back to rest.
    std::exchange(onFlipDone, {}).Fire();
    isFlipping = false;
    ResetFlip();
}

// Lets a partly turned page sink back to rest. No callback is involved, and isFlipping stays false
// throughout.
void AnimatedJournal::ResetFlipOverTime() {
    if (IsAnyWidgetAnimating()) return;
    KillTweens();
    Add(this);
    maxFlipPercentageTween = TweenMax(previewFlipPercentage, resetDuration);
    flipTween = TweenFlip(0, resetDuration).OnComplete({this, &AnimatedJournal::OnReturnDone});
}

void AnimatedJournal::OnReturnDone() {
    Remove(this);
    ResetFlip();
}

// Sets the resting values at once, without a tween; the pages follow at the next UpdateFlip.
void AnimatedJournal::ResetFlip() {
    flip = 0;
    maxFlipPercentage = previewFlipPercentage;
}

void AnimatedJournal::KillTweens() {
    // Has to be read before the kills, since afterwards neither tween would be playing and the
    // Remove that balances the earlier Add would be missed.
    const bool wasAnimating = maxFlipPercentageTween.IsPlaying() || flipTween.IsPlaying();
    maxFlipPercentageTween.Kill();
    flipTween.Kill();
    if (wasAnimating) Remove(this);
    isFlipping = false;
}

}  // namespace wf
