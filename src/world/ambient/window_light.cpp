/*
 * Lights a building by switching on the front part of a window list gathered once in Initialize.
 */
#include "world/ambient/window_light.h"

#include "engine/render/renderer.h"
#include "framework/helpers/object_id.h"

namespace wf {

WF_COMPONENT(WindowLightView);

void WindowLightView::Initialize() {
    windowLightRef->Set(this);
    const auto building = ObjectId::Find(targetActorId);
    if (!building) return;
    const std::vector<Renderer*> found = building->GetComponentsInChildren<Renderer>();
    windows.assign(found.begin(), found.end());
}

void WindowLightView::SetPercentageWindowsActive(float share) {
    float toLight = static_cast<float>(windows.size()) * share;
    for (const Handle<Renderer>& window : windows) {
        // With 10 windows and a share of 0.25, toLight runs 2.5, 1.5, 0.5, -0.5, so three are lit.
        if (window) window->SetEnabled(toLight > 0);
        toLight -= 1;
    }
}

}  // namespace wf
