#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace wf {

class Graphic;
class Slider;
class Text;
class UIPointerCallbacks;

/// Colours a rating slider's knob from the good end through neutral to the bad end, and writes the rating on it.
class MoodSlider : public Component {
public:
    void Describe(Fields& f) override;

    /// The slider's value, rounded half to even.
    int Mood() const;
    /// The middle of the scale: half the number of whole steps, rounded half to even.
    int Center() const { return center; }
    /// Set by the first press, and never cleared.
    bool IsSet = false;
    /// A high rating is the bad end of the scale.
    bool HighIsNegative = true;

    /// The colour that the knob shows for the present value.
    Color KnobColor() const;

private:
    void Awake() override;
    void Update() override;
    void ShowMood();

    Handle<Slider> slider;
    Handle<UIPointerCallbacks> pointerDown;
    Handle<Graphic> knobImage;
    Handle<Text> knobText;
    Color negativeMoodColor = Color::White;
    Color neutralMoodColor = Color::White;
    Color positiveMoodColor = Color::White;

    int center = 0;
};

}  // namespace wf
