#pragma once

#include <string>
#include <vector>

#include "framework/ui/animated_widget.h"

namespace wf {

class Button;
class Graphic;
class Text;

/// Gives the `Button` on its object the press animation and the sound. A click while any widget animates is dropped.
class AnimatedButton : public AnimatedWidget {
public:
    static constexpr float SCALE_FACTOR = 0.1f;
    static constexpr float DURATION = 0.3f;
    static constexpr int PUNCH_FREQUENCY = 10;
    static constexpr float PUNCH_ELASTICITY = 0.8f;

    struct ColoredElement {
        Handle<wf::Graphic> Graphic;
        Color NormalColor = Color::White;
        Color SelectedColor = Color::Black;
        Color DisabledColor = Color::White;

        void Describe(Fields& f);
    };

    /// After the press animation; never when that is cut short.
    Event<> ClickSignal;
    /// Before the sound and the animation.
    Event<> InstantClickSignal;

    void Describe(Fields& f) override;

    bool Enabled() const override;
    void Enable();
    void Disable();
    void SetInteractable(bool interactable) { interactable ? Enable() : Disable(); }
    /// These change only the colours.
    void Select() { ShowColors(&ColoredElement::SelectedColor); }
    void Deselect() { ShowColors(&ColoredElement::NormalColor); }

protected:
    void OnLoaded() override;

private:
    void OnClick();
    void OnPunchComplete();
    void ShowColors(Color ColoredElement::*state);

    /// What the press scales; by default the button's own object.
    Handle<SceneObject> targetElement;
    std::vector<ColoredElement> coloredElements;
    Handle<Button> button;
};

/// A button with a second, smaller text.
class AnimatedInfoButton : public AnimatedButton {
public:
    void Describe(Fields& f) override;

    void SetButtonText(std::string text);
    void SetInfo(std::string info);
    void SetInfoVisible(bool visible);

private:
    Handle<Text> buttonText;
    Handle<Text> infoText;
};

class AnimatedTab : public AnimatedButton {
public:
    void Describe(Fields& f) override;

    void SetHighlight(bool highlight);

private:
    Handle<SceneObject> selected;
    Handle<SceneObject> deselected;
};

/// A button that looks on or off. A click does not switch it: its listener does.
class AnimatedToggle : public AnimatedButton {
public:
    void Describe(Fields& f) override;

    bool IsOn() const;
    void SetToggle(bool on);

private:
    Handle<SceneObject> onGraphic;
    Handle<SceneObject> offGraphic;
};

}  // namespace wf
