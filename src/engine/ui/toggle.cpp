/*
 * Holds an on or off state, shows it with two objects and a sliding knob, and keeps toggles of a
 * group exclusive. Clicks and both setters go through Set, which also updates the group's current
 * toggle; Update then moves the knob.
 */
#include "engine/ui/toggle.h"

#include "engine/core/clock.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace wf {

WF_COMPONENT(Toggle);
WF_COMPONENT(ToggleGroup);

namespace {

constexpr float kKnobSeconds = 0.1f;

}  // namespace

void Toggle::Describe(Fields& f) {
    Selectable::Describe(f);
    f("isOn", isOn);
    f("group", group);
    f("onObject", onObject);
    f("offObject", offObject);
    f("knob", knob);
    f("knobTravel", knobTravel);
}

void Toggle::SetOn(bool value) {
    Set(value, true);
}

void Toggle::SetOnWithoutNotify(bool value) {
    Set(value, false);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    const bool mustStayOn = isOn && group && !group->AllowsSwitchOff();
    if (TakesPresses() && !mustStayOn) SetOn(!isOn);
}

void Toggle::Awake() {
    // The first toggle of a group to wake while on keeps its place; later ones go off without an
    // event.
    if (isOn && group && group->current && group->current.Get() != this) isOn = false;
    if (isOn && group) group->current = this;
    ShowValue();
}

void Toggle::Start() {
    // Twice the travel is the whole way between the ends, so the knob starts in place without
    // sliding.
    MoveKnob(2 * std::abs(knobTravel));
}

void Toggle::Update() {
    MoveKnob(2 * std::abs(knobTravel) * Time::UnscaledDeltaTime() / kKnobSeconds);
}

void Toggle::Set(bool value, bool notify) {
    if (value == isOn) return;
    isOn = value;
    ShowValue();
    if (group && isOn) {
        // The group points to this toggle before the previous one is switched off, so that nested
        // call does not clear current. The previous toggle's event comes first.
        if (const Handle<Toggle> previous = std::exchange(group->current, this)) previous->Set(false, notify);
    } else if (group && group->current.Get() == this) {
        group->current = nullptr;
    }
    if (notify) ValueChanged.Invoke(value);
}

void Toggle::ShowValue() {
    if (onObject) onObject->SetActive(isOn);
    if (offObject) offObject->SetActive(!isOn);
}

void Toggle::MoveKnob(float maxDistance) {
    if (!knob) return;
    const Vec2 position = knob->AnchoredPosition();
    const float x = MoveTowards(position.x, isOn ? knobTravel : -knobTravel, maxDistance);
    if (x != position.x) knob->SetAnchoredPosition({x, position.y});
}

void ToggleGroup::Describe(Fields& f) {
    f("allowSwitchOff", allowSwitchOff);
}

}  // namespace wf
