#pragma once

#include "engine/ui/selectable.h"

namespace wf {

class RectTransform;
class ToggleGroup;

/// A switch, check box or radio button. It shows one object while on and another while off, and may slide a knob.
class Toggle : public Selectable {
public:
    /// On every change, by the player or by `SetOn`.
    Event<bool> ValueChanged;

    void Describe(Fields& f) override;

    bool IsOn() const { return isOn; }
    /// Switching on switches off the others of the group first.
    void SetOn(bool value);
    void SetOnWithoutNotify(bool value);

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Set(bool value, bool notify);
    void ShowValue();
    void MoveKnob(float maxDistance);

    bool isOn = false;
    Handle<ToggleGroup> group;
    Handle<SceneObject> onObject;
    Handle<SceneObject> offObject;
    Handle<RectTransform> knob;
    /// The knob's anchored x while on; while off it is the negative.
    float knobTravel = 0;
};

/// Keeps at most one of its toggles on.
class ToggleGroup : public Component {
public:
    void Describe(Fields& f) override;

    /// Whether a press on the toggle that is on switches it off. Code always can.
    bool AllowsSwitchOff() const { return allowSwitchOff; }

private:
    friend class Toggle;

    bool allowSwitchOff = false;
    Handle<Toggle> current;
};

}  // namespace wf
