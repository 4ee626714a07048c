#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "framework/core/view.h"

namespace wf::ViewHelper {

/// Takes the view, and every view on and below its object, out of its context and off its object. The objects stay, so
/// that they can finish a closing animation; their controls take no more presses, since nothing would answer them.
inline void RemoveViewComponent(View& view) {
    view.Object().GetOrAddComponent<CanvasGroup>().SetInteractable(false);
    view.Destroy(true);
    for (View* each : view.Object().GetComponentsInChildren<View>(Inactive::Include)) each->Destroy(true);
}

}  // namespace wf::ViewHelper
