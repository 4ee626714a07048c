/*
 * Keeps text input in sight and in shape while the keyboard is up and the text grows. Two
 * components listen to the keyboard's height: one lifts its own bottom edge, the other finds the
 * edited field and scrolls to its caret, after a short delay and then at each change of the text.
 * The other two compare and adjust every frame.
 */
#include "framework/ui/text_input_aids.h"

#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "engine/platform/keyboard.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "framework/core/coroutine_helper.h"

namespace wf {
namespace {

constexpr double kHoldAtTopSeconds = 5;
constexpr float kKeyboardSettleSeconds = 0.1f;

}  // namespace

WF_COMPONENT(KeyboardComplementator);
WF_COMPONENT(InputTextPlaceholder);
WF_COMPONENT(SetLayoutElementPreferredSize);
WF_COMPONENT(ScrollRectScroller);

void KeyboardComplementator::Awake() {
    Keyboard::HeightChanged().AddListener(this, &KeyboardComplementator::OnKeyboardHeightChanged);
}

void KeyboardComplementator::OnKeyboardHeightChanged(int height) {
    height = std::max(height, 0);
    const auto canvas = Object().GetComponentInParent<Canvas>();
    // The stored size starts at -1, so a first height of 0 is applied too. Without a canvas
    // nothing is stored, and the same height can still be applied later.
    if (!canvas || height == currentPixelSize) return;
    currentPixelSize = height;

    RectTransform& rect = *RectTransform::Of(*this);
    // Converts screen pixels to canvas units: 900 pixels of a screen 2400 high, on a canvas 1600
    // units high, give 600.
    const float bottom = RectTransform::Of(*canvas)->Size().y * static_cast<float>(height) / Screen::Size().y;
    rect.SetOffsets({rect.OffsetMin().x, bottom}, rect.OffsetMax());
}

void InputTextPlaceholder::Describe(Fields& f) {
    f("inputText", inputText);
    f("placeholderObject", placeholderObject);
}

void InputTextPlaceholder::Update() {
    if (inputText && placeholderObject) placeholderObject->SetActive(inputText->GetText().empty());
}

void SetLayoutElementPreferredSize::Describe(Fields& f) {
    f("inputField", inputField);
    f("topBottomPadding", topBottomPadding);
    f("leftRightPadding", leftRightPadding);
    f("minHeight", minHeight);
    f("layoutElement", layoutElement);
}

void SetLayoutElementPreferredSize::OnEnable() {
    if (!inputField || !layoutElement) Log::Warning("InputField layout will fail. Something is null.");
}

void SetLayoutElementPreferredSize::LateUpdate() {
    if (!inputField || !layoutElement) return;
    // With the default padding of 190, a text 150 high comes to 340 and gets the minimum of 400;
    // one 300 high gets 490.
    const float height = std::max(inputField->TextRenderer()->PreferredHeight() + topBottomPadding, minHeight);
    if (layoutElement->PreferredSize(kVertical) != height) layoutElement->SetPreferredSize(kVertical, height);

    RectTransform& field = *RectTransform::Of(*inputField);
    const Vec2 size(RectTransform::Of(*layoutElement)->Size().x - leftRightPadding, height);
    if (field.Size() != size) field.SetSize(size);
}

void ScrollRectScroller::Describe(Fields& f) {
    f("safeMargin", safeMargin);
}

void ScrollRectScroller::Awake() {
    Keyboard::HeightChanged().AddListener(this, &ScrollRectScroller::OnKeyboardHeightChanged);
}

void ScrollRectScroller::OnKeyboardHeightChanged(int) {
    // Removed first, so that a field edited earlier no longer scrolls this view and one that stays
    // selected isn't listened to twice.
    if (editedInputField) editedInputField->ValueChanged.RemoveListeners(this);
    // Cleared before the return below, so that a delayed ScrollToCaret does nothing once the
    // keyboard is hidden.
    caretTransform = nullptr;
    // A desktop's keyboard is shown without having a height.
    if (!Keyboard::IsShown()) return;

    const Handle<SceneObject> selected = Global<EventSystem>().Selected();
    if (selected && selected->GetComponent<TextField>()) editedInputField = selected->GetComponent<TextField>();
    if (!editedInputField) return;

    editedInputField->ValueChanged.AddListener(this, &ScrollRectScroller::ScrollToCaret);
    caretTransform = editedInputField->CaretTransform();
    CoroutineHelper::Delay(kKeyboardSettleSeconds, {this, &ScrollRectScroller::ScrollToCaret});
}

void ScrollRectScroller::ScrollToCaret() {
    const auto scrollRect = GetComponent<ScrollView>();
    if (!scrollRect || !caretTransform || !caretTransform->Object().IsWithin(Object())) return;

    const Vec3 caret = caretTransform->Object().Position();
    const float margin = safeMargin * Canvas::ScaleFactor();
    // The point tested lies a margin below the caret, so the view scrolls before the caret itself
    // is out of sight. At a scale factor of 2, the default margin of 150 becomes 300.
    if (RectTransform::Of(*this)->ContainsScreenPoint({caret.x, caret.y - margin})) return;

    const RectTransform& content = *scrollRect->Content();
    const float height = content.Size().y;
    if (height <= 0)
        return Log::Warning("Can't scroll '{}' to the caret as its content has no height.", Object().Name());
    // Position 1 is the top and 0 the bottom. A depth of 500 in a content 2000 high gives 0.75,
    // and a depth beyond the content is clamped and gives 0.
    const float depth = std::abs(content.Object().InverseTransformPoint(caret).y) + margin;
    scrollRect->SetVerticalNormalizedPosition(1 - Clamp01(depth / height));
}

void ScrollRectScroller::ScrollToTop() {
    if (GetComponent<ScrollView>()) CoroutineHelper::Start(HoldAtTop());
}

Routine ScrollRectScroller::HoldAtTop() {
    const double end = Time::Now() + kHoldAtTopSeconds;
    // A wheel or a key, like a finger, takes the view over.
    while (!Input::IsPointerHeld() && Input::Wheel() == 0 && Input::Keystrokes().empty()) {
        // Set before the time is checked, so the view reaches its top at least once unless there
        // is input already.
        GetComponent<ScrollView>()->SetVerticalNormalizedPosition(1);
        if (Time::Now() >= end) break;
        co_await NextFrame();
    }
}

}  // namespace wf
