/*
 * Raises Clicked for a pointer click while the button takes presses.
 */
#include "engine/ui/button.h"

namespace wf {

WF_COMPONENT(Button);

void Button::OnPointerClick(const PointerEvent&) {
    if (TakesPresses()) Clicked.Invoke();
}

}  // namespace wf
