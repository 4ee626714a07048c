#pragma once

#include "engine/scene/component.h"

namespace wf {

class LayoutElement;
class RectTransform;
class Text;
class TextField;

/// Lifts the bottom edge of its rectangle by the height of the on-screen keyboard.
class KeyboardComplementator : public Component {
protected:
    void Awake() override;

private:
    void OnKeyboardHeightChanged(int height);

    int currentPixelSize = -1;
};

/// Shows an object while a text is empty.
class InputTextPlaceholder : public Component {
public:
    void Describe(Fields& f) override;

private:
    void Update() override;

    Handle<Text> inputText;
    Handle<SceneObject> placeholderObject;
};

/// Lets a text field, and the layout element around it, grow with the text.
class SetLayoutElementPreferredSize : public Component {
public:
    void Describe(Fields& f) override;

protected:
    void OnEnable() override;

private:
    void LateUpdate() override;

    Handle<TextField> inputField;
    float topBottomPadding = 190;
    float leftRightPadding = 180;
    float minHeight = 400;
    Handle<LayoutElement> layoutElement;
};

/// Keeps the caret of the field that is being edited in sight in the scroll view on its object.
class ScrollRectScroller : public Component {
public:
    void Describe(Fields& f) override;

    /// Holds the view at its top while its content settles: for five seconds, or until the player touches the screen,
    /// turns the wheel or presses a key.
    void ScrollToTop();
    void ScrollToCaret();

protected:
    void Awake() override;

private:
    void OnKeyboardHeightChanged(int height);
    Routine HoldAtTop();

    float safeMargin = 150;

    Handle<TextField> editedInputField;
    Handle<RectTransform> caretTransform;
};

}  // namespace wf
