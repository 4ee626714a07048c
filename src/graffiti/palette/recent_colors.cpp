/*
 * Runs a strip of colour slots that slides in and out at the tap of a button. Taps on a slot or on
 * the clear button are only passed on as events; the strip's colours change when the owner calls
 * `UpdateColors`. The `showing` flag decides both the turn of the button and the resting place of
 * the strip.
 */
#include "graffiti/palette/recent_colors.h"

#include "engine/animation/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/animated_button.h"

namespace wf {
namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr float kPointingUp = 90;
constexpr float kPointingDown = 270;

Graphic& SwatchOf(const AnimatedButton& slot) {
    return *slot.Object().GetComponentInChildren<Graphic>();
}

}  // namespace

WF_COMPONENT(RecentColorsUI);

void RecentColorsUI::Describe(Fields& f) {
    f("showHideButton", showHideButton);
    f("clearButton", clearButton);
    f("colorButtons", colorButtons);
    f("strip", strip);
    f("topButtonOffset", topButtonOffset);
}

void RecentColorsUI::Awake() {
    showHideButton->InstantClickSignal.AddListener(this, &RecentColorsUI::ToggleShowing);
    clearButton->InstantClickSignal.AddListener(this, [this] { OnClickClearRecents.Invoke(); });
    // The colour is read from the swatch at the moment of the tap, so `UpdateColors` can recolour
    // a slot without listening anew.
    for (const Handle<AnimatedButton>& slot : colorButtons)
        slot->InstantClickSignal.AddListener(this, [this, slot] { OnClickColor.Invoke(SwatchOf(*slot).GetColor()); });

    TurnShowHideButton();
    strip->SetAnchoredPosition(RestingPosition());
}

void RecentColorsUI::UpdateColors(const std::vector<Color>& colors) {
    for (size_t i = 0; i < colorButtons.size(); ++i) {
        colorButtons[i]->Object().SetActive(i < colors.size());
        if (i < colors.size()) SwatchOf(*colorButtons[i]).SetColor(colors[i]);
    }
}

void RecentColorsUI::ToggleShowing() {
    showing = !showing;
    TurnShowHideButton();
    // A quick second tap would otherwise leave two tweens pulling the strip in opposite
    // directions.
    Tween::KillAll(strip);
    Tween::AnchoredMove(strip, RestingPosition(), kSlideSeconds);
}

void RecentColorsUI::TurnShowHideButton() {
    showHideButton->Object().SetLocalEulerAngles({0, 0, showing ? kPointingDown : kPointingUp});
}

Vec2 RecentColorsUI::RestingPosition() const {
    // With a height of 300 and an offset of 80 the hidden strip rests at y = -220.
    return {strip->AnchoredPosition().x, showing ? 0 : topButtonOffset - strip->Size().y};
}

}  // namespace wf
