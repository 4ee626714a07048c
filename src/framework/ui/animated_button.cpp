/*
 * Turns a click on the `Button` of its object into a locked press animation followed by a signal.
 * OnLoaded subscribes OnClick, which fires InstantClickSignal, plays the sound and starts the
 * punch under the shared input lock; OnPunchComplete then frees the lock and fires ClickSignal.
 * The info, tab and toggle variants inherit this path and add parts that their setters fill, show
 * or hide.
 */
#include "framework/ui/animated_button.h"

#include "engine/core/global.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/ui/ui_hooks.h"

namespace wf {
namespace {

// Null objects are skipped, so either side may be left out.
void ShowEither(bool first, SceneObject* firstObject, SceneObject* secondObject) {
    if (firstObject) firstObject->SetActive(first);
    if (secondObject) secondObject->SetActive(!first);
}

}  // namespace

WF_COMPONENT(AnimatedButton);
WF_COMPONENT(AnimatedInfoButton);
WF_COMPONENT(AnimatedTab);
WF_COMPONENT(AnimatedToggle);

void AnimatedButton::ColoredElement::Describe(Fields& f) {
    f("graphic", Graphic);
    f("normalColor", NormalColor);
    f("selectedColor", SelectedColor);
    f("disabledColor", DisabledColor);
}

void AnimatedButton::Describe(Fields& f) {
    f("targetElement", targetElement);
    f("coloredElements", coloredElements);
}

void AnimatedButton::OnLoaded() {
    if (!targetElement) targetElement = &Object();
    button = GetComponent<Button>();
    // Without a Button the error is logged and nothing is subscribed; Enabled, Enable and Disable
    // need the one found here.
    if (Require(button, "Button")) button->Clicked.AddListener(this, &AnimatedButton::OnClick);
    Deselect();
}

bool AnimatedButton::Enabled() const {
    return button->IsInteractable();
}

void AnimatedButton::Enable() {
    button->SetInteractable(true);
    ShowColors(&ColoredElement::NormalColor);
}

void AnimatedButton::Disable() {
    button->SetInteractable(false);
    ShowColors(&ColoredElement::DisabledColor);
}

void AnimatedButton::ShowColors(Color ColoredElement::*state) {
    for (const ColoredElement& element : coloredElements) {
        if (element.Graphic) element.Graphic->SetColor(element.*state);
    }
}

void AnimatedButton::OnClick() {
    // This also drops a second click during the button's own punch, as the punch holds the lock.
    if (IsAnyWidgetAnimating()) return;
    InstantClickSignal.Invoke();
    Global<UIHooks>().PlayButtonSound();
    LockUnlessKilled(Tween::PunchScale(targetElement, Vec3(-SCALE_FACTOR), DURATION, PUNCH_FREQUENCY, PUNCH_ELASTICITY)
                         .OnComplete({this, &AnimatedButton::OnPunchComplete}));
}

void AnimatedButton::OnPunchComplete() {
    // Frees the lock before the signal, so that a listener does not find this button still counted
    // as animating.
    Remove(this);
    ClickSignal.Invoke();
}

void AnimatedInfoButton::Describe(Fields& f) {
    AnimatedButton::Describe(f);
    f("buttonText", buttonText);
    f("infoText", infoText);
}

void AnimatedInfoButton::SetButtonText(std::string text) {
    if (buttonText) buttonText->SetText(std::move(text));
}

void AnimatedInfoButton::SetInfo(std::string info) {
    if (infoText) infoText->SetText(std::move(info));
}

void AnimatedInfoButton::SetInfoVisible(bool visible) {
    if (infoText) infoText->Object().SetActive(visible);
}

void AnimatedTab::Describe(Fields& f) {
    AnimatedButton::Describe(f);
    f("selected", selected);
    f("deselected", deselected);
}

void AnimatedTab::SetHighlight(bool highlight) {
    ShowEither(highlight, selected, deselected);
}

void AnimatedToggle::Describe(Fields& f) {
    AnimatedButton::Describe(f);
    f("onGraphic", onGraphic);
    f("offGraphic", offGraphic);
}

// The state lives in the graphic's own active flag: without onGraphic this stays false, even after
// SetToggle(true).
bool AnimatedToggle::IsOn() const {
    return onGraphic && onGraphic->IsActiveSelf();
}

void AnimatedToggle::SetToggle(bool on) {
    ShowEither(on, onGraphic, offGraphic);
}

}  // namespace wf
