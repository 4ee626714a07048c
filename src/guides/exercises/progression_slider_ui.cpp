/*
 * Shows a progress bar for a timed exercise and lets the player skip with two taps. The first tap
 * reveals a hint and arms the skip until the hint has faded; the second fades the bar out and then
 * invokes OnSkip. VisualizeProgression opens the time in which taps count and Disarm closes it.
 */
#include "guides/exercises/progression_slider_ui.h"

#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "world/input/touch_signals.h"

namespace wf {

WF_COMPONENT(ProgressionSliderUI);

void ProgressionSliderUI::Describe(Fields& f) {
    f("skipButtonCanvasGroup", skipButtonCanvasGroup);
    f("slider", slider);
    f("canvasgroup", canvasgroup);
}

void ProgressionSliderUI::Initialize() {
    canvasgroup->SetAlpha(0);
    skipButtonCanvasGroup->SetAlpha(0);
    slider->SetValueWithoutNotify(0);
    Listen(*uiTouchUp, this, &ProgressionSliderUI::OnTouchUp);
}

void ProgressionSliderUI::VisualizeProgression(float duration) {
    inProgress = true;
    Tween::Alpha(canvasgroup, 1, FADE_DURATION);
    Tween::Float(this, 0, 1, duration, {this, [this](float value) { slider->SetValueWithoutNotify(value); }})
        .SetEase(Ease::Linear);
    // Starts early by its own length, so the bar is gone just as the duration ends.
    Tween::Alpha(canvasgroup, 0, FADE_DURATION).SetDelay(duration - FADE_DURATION);
}

void ProgressionSliderUI::Disarm() {
    inProgress = false;
    skipHint.Kill();
    Tween::KillAll(skipButtonCanvasGroup.Get());
    Tween::Alpha(skipButtonCanvasGroup, 0, SKIP_FADE_DURATION);
    // A skip still on its way would come after the end, and mark a whole exercise as skipped.
    if (skipping.IsPlaying()) {
        skipping.Kill();
        // The kill also stopped the fade that was hiding the bar, so it is started again, this
        // time without the callback.
        Tween::Alpha(canvasgroup, 0, FADE_DURATION);
    }
}

void ProgressionSliderUI::OnTouchUp(Vec2 /*position*/) {
    if (!inProgress || skipped) return;
    if (!wantsToSkip) {
        wantsToSkip = true;
        Tween::KillAll(skipButtonCanvasGroup.Get());
        Tween::Alpha(skipButtonCanvasGroup, 1, SKIP_FADE_DURATION);
        // The skip stays armed until this fade completes, so a second tap while the hint is fading
        // still counts.
        skipHint = Tween::Alpha(skipButtonCanvasGroup, 0, SKIP_FADE_DURATION)
                       .SetDelay(SKIP_HINT_DURATION)
                       .OnComplete({this, [this] { wantsToSkip = false; }});
        return;
    }
    skipped = true;
    // The fade-out still waiting from VisualizeProgression would otherwise work on the same alpha.
    Tween::KillAll(canvasgroup.Get());
    skipping = Tween::Alpha(canvasgroup, 0, FADE_DURATION).OnComplete({this, [this] { OnSkip.Invoke(); }});
}

}  // namespace wf
