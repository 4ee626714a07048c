/*
 * Once a frame, brings the remembered focus in line with the event system, offers each keystroke
 * first to a focused dropdown and then to the general handling, and lays the ring last so that it
 * shows the outcome of them all. The steps share the focus and the flag that says it is ringed,
 * and that flag decides whether Enter presses the focused control or confirms the form. Outside a
 * dropdown, keys count only while the navigator's own object has a point that can be pressed.
 */
#include "engine/ui/keyboard_navigator.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/platform/input.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_system.h"
#include "engine/ui/screen_query.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"

namespace wf {
namespace {

constexpr float kRingGap = 18;
/// How far a list scrolls on past the control that it has brought into view.
constexpr float kLookAhead = 180;

/// As a finger would: not through anything that covers it.
void Press(Selectable& control) {
    if (const auto point = ScreenQuery::PressPoint(control.Object())) control.OnPointerClick({.Position = *point});
}

void ScrollTo(const Selectable& control) {
    const auto list = control.Object().GetComponentInParent<ScrollView>();
    if (!list) return;
    // The direction is taken from how the list moved. If the offset goes from 100 to 250, it is
    // sent on to 430; if the control was in view already, the sign is 0 and the list stays put.
    const Vec2 before = list->Offset();
    list->ScrollIntoView(*RectTransform::Of(control));
    list->SetOffset(list->Offset() + glm::sign(list->Offset() - before) * kLookAhead);
}

bool IsEmptyField(const Selectable* control) {
    const auto* field = dynamic_cast<const TextField*>(control);
    return field && field->GetText().empty();
}

}  // namespace

WF_COMPONENT(KeyboardNavigator);

void KeyboardNavigator::Describe(Fields& f) {
    f("ring", ring);
    f("defaultControl", defaultControl);
}

void KeyboardNavigator::LateUpdate() {
    FollowPointer();
    for (const Keystroke& keystroke : Input::Keystrokes()) {
        if (keystroke.Kind == Keystroke::Type::Key && !SteerDropdown(keystroke)) OnKey(keystroke);
    }
    ShowRing();
}

void KeyboardNavigator::FollowPointer() {
    if (!Input::Touches().empty()) isRinged = false;
    const Handle<SceneObject> selected = Global<EventSystem>().Selected();
    // A selection outside this object is ignored, so the last focus is kept and Tab resumes from
    // there.
    if (selected && selected->IsWithin(Object())) focused = selected->GetComponent<Selectable>();
}

bool KeyboardNavigator::SteerDropdown(const Keystroke& keystroke) {
    auto* dropdown = dynamic_cast<Dropdown*>(focused.Get());
    // A closed dropdown that was not reached by Tab leaves the arrows alone.
    if (!dropdown || !(isRinged || dropdown->IsOpen())) return false;

    const Key key = keystroke.Pressed;
    if (key == Key::Up || key == Key::Down) {
        dropdown->Step(key == Key::Up ? -1 : 1);
        return true;
    }
    if (!dropdown->IsOpen()) return false;
    if (key == Key::Enter || key == Key::Space || key == Key::Tab) dropdown->Close();
    // An open dropdown swallows every key but Tab, which closes it and still goes on to OnKey to
    // move the focus.
    return key != Key::Tab;
}

void KeyboardNavigator::OnKey(const Keystroke& keystroke) {
    const Key key = keystroke.Pressed;
    const bool isMine = key == Key::Tab || key == Key::Enter || (key == Key::Space && isRinged);
    if (!isMine || !ScreenQuery::PressPoint(Object())) return;

    if (key == Key::Tab) {
        const std::vector<Selectable*> ahead = ControlsAhead(keystroke.Shift, true);
        if (!ahead.empty()) Focus(*ahead.front());
    } else if (isRinged && focused) {
        Press(*focused);
    } else {
        Confirm();
    }
}

void KeyboardNavigator::Confirm() {
    if (const auto* field = dynamic_cast<TextField*>(focused.Get())) {
        // A field of several lines keeps the key.
        if (field->IsEditing()) return;
        // The search does not wrap, so an empty field before this one does not hold Enter back
        // from the default control.
        const std::vector<Selectable*> ahead = ControlsAhead(false, false);
        if (const auto empty = std::ranges::find_if(ahead, IsEmptyField); empty != ahead.end()) return Focus(**empty);
    }
    StartRoutine(PressDefaultControl());
}

Routine KeyboardNavigator::PressDefaultControl() {
    // A form may enable its button only once it has seen the editing end.
    co_await NextFrame();
    if (!defaultControl || !defaultControl->TakesPresses()) co_return;
    // This comes before the press, which does nothing when the control has no point to press.
    ScrollTo(*defaultControl);
    Press(*defaultControl);
}

std::vector<Selectable*> KeyboardNavigator::ControlsAhead(bool backwards, bool wrap) const {
    std::vector<Selectable*> controls = Object().GetComponentsInChildren<Selectable>();
    if (backwards) std::ranges::reverse(controls);
    if (const auto here = std::ranges::find(controls, focused.Get()); here != controls.end()) {
        // With A B C D and the focus on B, this gives C D A B, and `passed` points at A; without
        // `wrap` only C D remain. A focus that is not among the controls leaves the whole list.
        const auto passed = std::rotate(controls.begin(), here + 1, controls.end());
        if (!wrap) controls.erase(passed, controls.end());
    }
    // Filtered only now, so that a focused control that no longer takes presses still marks the
    // place to go on from.
    std::erase_if(controls, [](const Selectable* control) { return !control->TakesPresses(); });
    return controls;
}

void KeyboardNavigator::Focus(Selectable& control) {
    focused = &control;
    // Without the ring, Enter in a text field goes to Confirm instead of pressing the field.
    isRinged = !dynamic_cast<TextField*>(&control);
    Global<EventSystem>().SetSelected(&control.Object());
    ScrollTo(control);
}

void KeyboardNavigator::ShowRing() {
    if (!ring) return;
    const bool isShown = isRinged && focused && focused->IsActiveAndEnabled();
    ring->Object().SetActive(isShown);
    if (!isShown) return;

    const RectTransform& control = *RectTransform::Of(*focused);
    // The gap counts on both sides: a control of 200 by 60 gets a ring of 236 by 96.
    ring->SetSize(control.Size() + Vec2(2 * kRingGap));
    ring->Object().SetPosition(control.Object().TransformPoint({control.LocalRect().Center(), 0}));
}

}  // namespace wf
