/*
 * Turns a slider into a mood rating with a coloured knob. Awake fixes the neutral centre and hooks
 * up the slider and the pointer; from then on the text follows value changes, while Update works
 * out the colour anew.
 */
#include "guides/moods/mood_slider.h"

#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/helpers/math_helper.h"
#include "framework/ui/touch_widgets.h"

namespace wf {

WF_COMPONENT(MoodSlider);

void MoodSlider::Describe(Fields& f) {
    f("slider", slider);
    f("pointerDown", pointerDown);
    f("knobImage", knobImage);
    f("knobText", knobText);
    f("negativeMoodColor", negativeMoodColor);
    f("neutralMoodColor", neutralMoodColor);
    f("positiveMoodColor", positiveMoodColor);
    f("HighIsNegative", HighIsNegative);
}

int MoodSlider::Mood() const {
    return RoundToInt(slider->Value());
}

void MoodSlider::Awake() {
    pointerDown->OnPointerDownAction = {this, [this](const PointerEvent&) { IsSet = true; }};
    // A scale from 1 to 10 gives (10 - 1 + 1) / 2 = 5.
    center = RoundToInt((slider->MaxValue() - slider->MinValue() + 1) / 2);
    ShowMood();
    slider->ValueChanged.AddListener(this, [this](float) { ShowMood(); });
}

void MoodSlider::Update() {
    // Set on every update, because HighIsNegative can change without the slider moving.
    if (knobImage) knobImage->SetColor(KnobColor());
}

Color MoodSlider::KnobColor() const {
    const Color low = HighIsNegative ? positiveMoodColor : negativeMoodColor;
    const Color high = HighIsNegative ? negativeMoodColor : positiveMoodColor;
    const int mood = Mood();
    const float value = slider->Value();
    if (mood == center) return neutralMoodColor;
    // The rounded rating chooses the side, the raw value the blend: from 1 to 10 with centre 5, a
    // value of 3 lies (3 - 1) / (5 - 1) = 0.5 of the way from low to neutral.
    if (mood < center) {
        return Lerp(low, neutralMoodColor, Clamp01(MathHelper::Remap(value, slider->MinValue(), center, 0, 1)));
    }
    return Lerp(neutralMoodColor, high, Clamp01(MathHelper::Remap(value, center, slider->MaxValue(), 0, 1)));
}

void MoodSlider::ShowMood() {
    if (knobText) knobText->SetText(std::to_string(Mood()));
}

}  // namespace wf
