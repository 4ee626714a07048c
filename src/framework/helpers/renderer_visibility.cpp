/*
 * Stores the new state before raising the event, and raises it only on a change.
 */
#include "framework/helpers/renderer_visibility.h"

namespace wf {

WF_COMPONENT(RendererVisibility);

void RendererVisibility::SetInView(bool value) {
    if (std::exchange(isInView, value) != value) OnVisibilityChanged.Invoke(value);
}

}  // namespace wf
