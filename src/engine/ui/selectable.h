#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace wf {

class Graphic;

/// The base of controls: it can be switched off, and tints a graphic (by default the first on its object) to show its
/// state. A subclass that overrides any of these functions calls them too.
class Selectable : public Component, public IPointerHandler, public IHoverHandler, public ISelectHandler {
public:
    void Describe(Fields& f) override;

    /// The control's own switch.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);

    /// Whether it is active, enabled and interactable, and no canvas group forbids it.
    bool TakesPresses() const override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Color CurrentTint() const;
    void ShowState();

    bool interactable = true;
    Handle<Graphic> targetGraphic;
    Color hoverTint{0.96f, 0.96f, 0.96f, 1};
    Color pressedTint{0.86f, 0.86f, 0.86f, 1};
    Color disabledTint{1, 1, 1, 0.45f};
    bool isPressed = false;
    bool isHovered = false;
};

}  // namespace wf
