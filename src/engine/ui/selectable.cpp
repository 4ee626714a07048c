/*
 * Keeps pressed and hovered flags from pointer events and tints a graphic to match. Each handler
 * first updates its flag and then calls ShowState, which works out the tint afresh, so no earlier
 * tint has to be remembered.
 */
#include "engine/ui/selectable.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace wf {

void Selectable::Describe(Fields& f) {
    f("interactable", interactable);
    f("targetGraphic", targetGraphic);
    f("hoverTint", hoverTint);
    f("pressedTint", pressedTint);
    f("disabledTint", disabledTint);
}

void Selectable::SetInteractable(bool value) {
    interactable = value;
    ShowState();
}

bool Selectable::TakesPresses() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(Object());
}

void Selectable::OnPointerDown(const PointerEvent&) {
    isPressed = TakesPresses();
    ShowState();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    isPressed = false;
    ShowState();
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    isHovered = TakesPresses();
    ShowState();
}

void Selectable::OnPointerExit(const PointerEvent&) {
    isHovered = false;
    ShowState();
}

void Selectable::OnEnable() {
    ShowState();
}

void Selectable::OnDisable() {
    // Cleared here so that a control disabled in mid-press does not come back looking pressed.
    isPressed = isHovered = false;
    ShowState();
}

Color Selectable::CurrentTint() const {
    // The switch outranks both flags, and a press outranks hovering. SetInteractable leaves the
    // flags as they are.
    if (!interactable) return disabledTint;
    if (isPressed) return pressedTint;
    return isHovered ? hoverTint : Color::White;
}

void Selectable::ShowState() {
    // Looked up on first need, so an assigned graphic is kept.
    if (!targetGraphic) targetGraphic = Object().GetComponent<Graphic>();
    if (targetGraphic) targetGraphic->SetTint(CurrentTint());
}

}  // namespace wf
