/*
 * Feeds keystrokes and pointer positions to a text editor and mirrors its state in a text graphic.
 * OnSelect and EndEdit bracket an edit; between them Update passes each keystroke to Type, which
 * changes the editor or the half-composed text, and Show then writes both to the graphic.
 * FollowCaret runs after that and once a frame, placing the caret and sliding the text to keep it
 * in view. Editor positions serve directly as character indices in the graphic, so the two must
 * match one for one, apart from the composition.
 */
#include "engine/ui/text_field.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/core/utf8.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/platform/keyboard.h"
#include "engine/ui/event_system.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace wf {
namespace {

constexpr char32_t kMask = U'•';
constexpr double kBlinkSeconds = 1.06;

/// The offset nearest to `offset` at which the span `low` to `high` lies between `min` and `max`.
float SlideIntoView(float offset, float low, float high, float min, float max) {
    // With an offset of 0, a span of 120 to 122 and a view of 0 to 100, the result is -22. If the
    // span is longer than the view, the outer max wins and its low end stays visible.
    return std::max(std::min(offset, max - high), min - low);
}

}  // namespace

WF_COMPONENT(TextField);

void TextField::Describe(Fields& f) {
    Selectable::Describe(f);
    f("text", text);
    f("placeholder", placeholder);
    f("caret", caret);
    f("focusObject", focusObject);
    f("contentType", contentType);
    f("multiline", multiline);
    f("characterLimit", characterLimit);
    f("selectionColor", selectionColor);
}

Ptr<Text> TextField::TextRenderer() const {
    return text.Get();
}

Ptr<RectTransform> TextField::CaretTransform() const {
    return caret.Get();
}

void TextField::SetText(const std::string& value) {
    if (value == GetText()) return;
    editor.SetValue(value, {.AllowLineBreaks = multiline});
    composition.clear();
    Show();
}

void TextField::SetPlaceholder(std::string value) {
    if (placeholder) placeholder->SetText(std::move(value));
}

void TextField::SetContentType(TextFieldType value) {
    contentType = value;
    Show();
}

EditRules TextField::Rules() const {
    return {characterLimit, multiline, contentType != TextFieldType::EmailAddress};
}

void TextField::Awake() {
    // Mark-up that is typed must stay visible as characters, or editor positions would no longer
    // match those in the text.
    text->SetRichText(false);
    text->SetWrap(multiline);
    Show();
}

void TextField::OnDisable() {
    // Ends the edit first, so half-composed text is kept and EditEnded is raised on disabling too.
    EndEdit();
    Selectable::OnDisable();
}

void TextField::BeginEdit() {
    if (TakesPresses()) Global<EventSystem>().SetSelected(&Object());
    // Called directly as well, so that a field which is already selected can start editing again.
    // If selecting it has started the edit, the isEditing check makes this call harmless.
    OnSelect();
}

void TextField::OnSelect() {
    if (isEditing || !TakesPresses()) return;
    isEditing = true;
    beginFrame = Time::FrameCount();
    editor.MoveCaret(editor.Length(), false);
    Show();
    Keyboard::Hidden().AddListener(this, &TextField::EndEdit);
    Keyboard::Show();
    EditBegan.Invoke();
}

void TextField::EndEdit() {
    // Clearing the flag first makes the function safe to re-enter: deselecting the field below can
    // lead back here through OnDeselect. The listener is likewise removed before the keyboard is
    // hidden.
    if (!std::exchange(isEditing, false)) return;
    Keyboard::Hidden().RemoveListeners(this);
    Keyboard::Hide();
    if (EventSystem& events = Global<EventSystem>(); events.Selected() == &Object()) events.SetSelected(nullptr);

    // Half-composed text is on screen, so the player takes it for typed.
    if (!composition.empty()) Type({.Kind = Keystroke::Type::Text, .Text = composition});
    Show();
    EditEnded.Invoke(GetText());
}

void TextField::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    BeginEdit();
    MoveCaretTo(event.Position, false);
}

bool TextField::AcceptsDrag(const PointerEvent& event) const {
    // Up and down belongs to a list around the field.
    const Vec2 travel = glm::abs(event.Position - event.PressPosition);
    return isEditing && (travel.x >= travel.y || !Object().GetComponentInParent<ScrollView>());
}

void TextField::OnDrag(const PointerEvent& event) {
    MoveCaretTo(event.Position, true);
}

void TextField::MoveCaretTo(Vec2 screenPosition, bool select) {
    const std::optional<Vec2> point = text->GetRectTransform().ScreenToLocal(screenPosition);
    // While text is being composed the graphic holds characters that the editor does not, so an
    // index from CaretAt could not be given to the editor.
    if (!isEditing || !point || !composition.empty()) return;
    editor.MoveCaret(text->CaretAt(*point), select);
    Show();
}

void TextField::Update() {
    if (isEditing && !TakesPresses()) EndEdit();
    // The key that brought the focus here is not meant for this field.
    if (!isEditing || beginFrame == Time::FrameCount()) return;

    for (const Keystroke& keystroke : Input::Keystrokes()) {
        // Checked for each keystroke because an earlier one, such as Enter, may have ended the
        // edit; the rest are then dropped.
        if (isEditing) Type(keystroke);
    }
    // Needed even without keystrokes, since the blinking depends on the time.
    FollowCaret();
}

void TextField::Type(const Keystroke& keystroke) {
    // Kept so that ValueChanged is raised only if the editor's characters differ. Composing alone
    // does not count, but erasing a selection to make room for it does.
    const std::u32string before = editor.Characters();
    switch (keystroke.Kind) {
        case Keystroke::Type::Composition:
            composition = keystroke.Text;
            // Composed text replaces the selection. With the caret itself as the target, only
            // selected characters go, as for Cut.
            if (!composition.empty()) editor.EraseTo(editor.Caret());
            break;
        case Keystroke::Type::Text:
            composition.clear();
            editor.Insert(keystroke.Text, Rules());
            break;
        case Keystroke::Type::Key:
            // These returns skip the code after the switch, because EndEdit shows the final state
            // itself.
            if (keystroke.Pressed == Key::Back || keystroke.Pressed == Key::Tab) return EndEdit();
            if (keystroke.Pressed == Key::Enter && !multiline) return EndEdit();
            // Other keys are ignored during composition, when the editor's caret must stay where
            // the composed text is shown.
            if (composition.empty()) Press(keystroke);
            break;
    }
    Show();
    if (editor.Characters() != before) ValueChanged.Invoke(GetText());
}

void TextField::Press(const Keystroke& keystroke) {
    switch (keystroke.Pressed) {
        case Key::Enter: return editor.Insert("\n", Rules());
        // Inserts nothing here: a blank has to arrive as a Text keystroke.
        case Key::Space: return;
        case Key::Backspace: return editor.EraseTo(editor.PreviousPlace(keystroke.Control));
        case Key::Delete: return editor.EraseTo(editor.NextPlace(keystroke.Control));
        case Key::SelectAll: return editor.SelectAll();
        case Key::Copy: return CopySelection();
        // Copying must come before erasing. For a password nothing is copied, yet the selection is
        // still erased.
        case Key::Cut: CopySelection(); return editor.EraseTo(editor.Caret());
        case Key::Paste: return editor.Insert(Device::Clipboard(), Rules());
        default: return editor.MoveCaret(PlaceAfter(keystroke), keystroke.Shift);
    }
}

int TextField::PlaceAfter(const Keystroke& keystroke) const {
    // With 3 to 7 selected, Left goes to 3 and Right to 7 instead of one place on from the caret.
    // Shift extends the selection as usual.
    const bool collapses = editor.HasSelection() && !keystroke.Shift;
    const Rect box = text->CharacterBox(editor.Caret());
    const float middle = box.Center().y;
    switch (keystroke.Pressed) {
        case Key::Left: return collapses ? editor.SelectionBegin() : editor.PreviousPlace(keystroke.Control);
        case Key::Right: return collapses ? editor.SelectionEnd() : editor.NextPlace(keystroke.Control);
        // Local y rises upwards, so one box height above the middle aims at the line before: a
        // middle of 50 and a height of 20 give 70.
        case Key::Up: return text->CaretAt({box.x, middle + box.height});
        case Key::Down: return text->CaretAt({box.x, middle - box.height});
        // A point far beyond the edge at the same height finds the end of the caret's own line.
        case Key::Home: return keystroke.Control ? 0 : text->CaretAt({-TextBox::kUnbounded, middle});
        case Key::End: return keystroke.Control ? editor.Length() : text->CaretAt({TextBox::kUnbounded, middle});
        default: return editor.Caret();
    }
}

void TextField::CopySelection() const {
    if (editor.HasSelection() && contentType != TextFieldType::Password) Device::SetClipboard(editor.Selection());
}

int TextField::ShownCaret() const {
    // Counts characters, not bytes: a composed "é" takes two bytes in UTF-8 but moves the caret by
    // one.
    return editor.Caret() + static_cast<int>(Utf8::Length(composition));
}

void TextField::Show() {
    std::u32string shown = editor.Characters();
    // The composition is spliced in for display only. With "abcd", the caret at 2 and "xy"
    // composed, the graphic shows "abxycd" and ShownCaret is 4.
    shown.insert(editor.Caret(), Utf8::Decode(composition));
    // One mask for each character keeps the length, so caret and selection indices still hold.
    if (contentType == TextFieldType::Password) shown.assign(shown.size(), kMask);

    text->SetText(Utf8::Encode(shown));
    const int highlightEnd = composition.empty() ? editor.SelectionEnd() : ShownCaret();
    // An end of 0 makes the highlight empty when the field is not being edited.
    text->SetHighlight(editor.SelectionBegin(), isEditing ? highlightEnd : 0, selectionColor);
    if (placeholder) placeholder->Object().SetActive(shown.empty());
    if (focusObject) focusObject->SetActive(isEditing);
    // Restarts the blink, so the caret is lit straight after each change.
    blinkStart = Time::RealTime();
    FollowCaret();
}

void TextField::FollowCaret() {
    RectTransform& textRect = text->GetRectTransform();
    if (caret) {
        const bool isLit = std::fmod(Time::RealTime() - blinkStart, kBlinkSeconds) < kBlinkSeconds / 2;
        caret->Object().SetActive(isEditing && isLit);
    }
    if (!isEditing) return textRect.SetAnchoredPosition({0, 0});

    const Rect box = text->CharacterBox(ShownCaret());
    const float caretWidth = caret ? caret->Size().x : 0;
    const Rect& view = textRect.LocalRect();
    // The caret's width counts as text, leaving room for it after the last character. Text 150
    // wide with a caret of 2 in a view of 100 overflows by 52.
    const Vec2 overflow = glm::max(text->GetLayout().Size() + Vec2(caretWidth, 0) - view.Size(), 0.f);
    // Limits the old slide to the present overflow, here -52 to 0 across, so that shortened text
    // moves back and leaves no needless gap. Starting from the old slide keeps the text still
    // while the caret is already in view.
    Vec2 slide = glm::clamp(textRect.AnchoredPosition(), {-overflow.x, 0}, {0, overflow.y});
    if (multiline) {
        slide = {0, SlideIntoView(slide.y, box.y, box.Max().y, view.y, view.Max().y)};
    } else {
        slide = {SlideIntoView(slide.x, box.x, box.x + caretWidth, view.x, view.Max().x), 0};
    }
    textRect.SetAnchoredPosition(slide);

    if (caret) {
        // Blanks at the end of a wrapped line hang over the edge.
        const float left = multiline ? std::min(box.x, view.Max().x - caretWidth) : box.x;
        caret->SetSize({caretWidth, box.height});
        caret->Object().SetLocalPosition({left + caretWidth / 2, box.Center().y, 0});
    }
    Keyboard::SetCaretPosition(text->Object().TransformPoint({box.Min(), 0}));
}

}  // namespace wf
