/*
 * Shows the placeholder while the container has exactly one child, taken to be the placeholder
 * itself.
 */
#include "framework/ui/container_view.h"

namespace wf {

WF_COMPONENT(ContainerView);

void ContainerView::Describe(Fields& f) {
    f("placeholderElement", placeholderElement);
}

void ContainerView::ShowPlaceholder() {
    if (placeholderElement) placeholderElement->SetActive(Object().ChildCount() == 1);
}

}  // namespace wf
