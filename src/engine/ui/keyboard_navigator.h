#pragma once

#include <vector>

#include "engine/ui/selectable.h"

namespace wf {

class RectTransform;
struct Keystroke;

/// Lets the keyboard work the controls below its object, for as long as nothing covers that.
///
/// Tab and Shift+Tab go round them in hierarchy order. Enter or Space presses the one reached, and the arrows choose in
/// a dropdown. In a text field, Enter moves on to the next empty one; otherwise it presses the default control.
class KeyboardNavigator : public Component {
public:
    void Describe(Fields& f) override;

    void SetDefaultControl(Handle<Selectable> control) { defaultControl = control; }

private:
    // Late, so that a text field has had the keys first.
    void LateUpdate() override;

    void FollowPointer();
    void OnKey(const Keystroke& keystroke);
    bool SteerDropdown(const Keystroke& keystroke);
    void Confirm();
    Routine PressDefaultControl();

    /// Those that take presses, from the one after the focus to the end, and with `wrap` on from the start.
    std::vector<Selectable*> ControlsAhead(bool backwards, bool wrap) const;
    void Focus(Selectable& control);
    void ShowRing();

    /// A child that is laid round the control reached. Text fields show their own focus.
    Handle<RectTransform> ring;
    Handle<Selectable> defaultControl;

    Handle<Selectable> focused;
    /// The focus came by Tab, and is not on a text field.
    bool isRinged = false;
};

}  // namespace wf
