#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace wf {

class AnimatedButton;
class RectTransform;

/// The strip of recent colours, which slides up from behind the tray. It starts hidden.
class RecentColorsUI : public Component {
public:
    Event<Color> OnClickColor;
    Event<> OnClickClearRecents;

    void Describe(Fields& f) override;

    /// Colours beyond the slots are left out.
    void UpdateColors(const std::vector<Color>& colors);

private:
    void Awake() override;
    void ToggleShowing();
    void TurnShowHideButton();
    Vec2 RestingPosition() const;

    /// Its icon points right when it is not turned.
    Handle<AnimatedButton> showHideButton;
    Handle<AnimatedButton> clearButton;
    /// Each shows its colour on the first graphic on or below it.
    std::vector<Handle<AnimatedButton>> colorButtons;
    Handle<RectTransform> strip;
    /// How much of the hidden strip still shows.
    float topButtonOffset = 80;

    bool showing = false;
};

}  // namespace wf
