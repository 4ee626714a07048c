#pragma once

#include <string>

#include "engine/core/enum.h"
#include "engine/text/text_editor.h"
#include "engine/ui/selectable.h"

namespace wf {

class RectTransform;
class Text;
struct Keystroke;

/// An e-mail address takes no blanks. A password is shown as dots and cannot be copied.
WF_ENUM(TextFieldType, Standard, EmailAddress, Password);

/// Text that the player edits. Editing lasts while the field is selected and the keyboard is shown: it ends with Enter
/// (on one line), Tab, the back key, a press elsewhere or `Keyboard::Hide`, and none of these discards what was typed.
class TextField : public Selectable, public IDragHandler {
public:
    Event<> EditBegan;
    /// On every change by the player, and never by `SetText`.
    Event<std::string> ValueChanged;
    Event<std::string> EditEnded;

    void Describe(Fields& f) override;

    std::string GetText() const { return editor.Value(); }
    /// The character limit does not cut it.
    void SetText(const std::string& value);
    void SetPlaceholder(std::string value);
    void SetContentType(TextFieldType value);
    /// 0 is no limit.
    void SetCharacterLimit(int value) { characterLimit = value; }

    bool IsEditing() const { return isEditing; }
    /// Selects the field and shows the keyboard, unless the field takes no presses.
    void BeginEdit();
    void EndEdit();

    Ptr<Text> TextRenderer() const;
    Ptr<RectTransform> CaretTransform() const;

    void OnSelect() override;
    void OnDeselect() override { EndEdit(); }
    void OnPointerDown(const PointerEvent& event) override;
    bool AcceptsDrag(const PointerEvent& event) const override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void Update() override;

    EditRules Rules() const;
    void Type(const Keystroke& keystroke);
    void Press(const Keystroke& keystroke);
    int PlaceAfter(const Keystroke& keystroke) const;
    void CopySelection() const;
    void MoveCaretTo(Vec2 screenPosition, bool select);
    int ShownCaret() const;
    void Show();
    void FollowCaret();

    Handle<Text> text;
    Handle<Text> placeholder;
    /// A child of the text, which in turn fills a masked parent and is slid within it.
    Handle<RectTransform> caret;
    /// Shown while editing.
    Handle<SceneObject> focusObject;
    TextFieldType contentType = TextFieldType::Standard;
    bool multiline = false;
    int characterLimit = 0;
    Color selectionColor{0.1f, 0.71f, 0.65f, 0.35f};

    TextEditor editor;
    std::string composition;
    bool isEditing = false;
    int64_t beginFrame = 0;
    double blinkStart = 0;
};

}  // namespace wf
