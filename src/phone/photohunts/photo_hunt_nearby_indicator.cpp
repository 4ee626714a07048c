/*
 * Registers the view so that other code can reach it, then pops the panel on changes only; the new
 * state is recorded even when no panel is set.
 */
#include "phone/photohunts/photo_hunt_nearby_indicator.h"

#include "framework/ui/animated_panel.h"

namespace wf {

WF_COMPONENT(PhotoHuntNearbyIndicatorUIView);

void PhotoHuntNearbyIndicatorUIView::Describe(Fields& f) {
    View::Describe(f);
    f("panel", panel);
}

void PhotoHuntNearbyIndicatorUIView::Initialize() {
    indicatorRef->Set(this);
}

void PhotoHuntNearbyIndicatorUIView::SetVisible(bool visible) {
    if (visible == shown) return;
    shown = visible;
    if (!panel) return;
    if (visible)
        panel->PopIn();
    else
        panel->PopOut(false);
}

}  // namespace wf
