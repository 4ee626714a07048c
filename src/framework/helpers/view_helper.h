#pragma once

#include "framework/core/view.h"

namespace wf::ViewHelper {

/// Takes the view, and every view on and below its object, out of its context and off its object. The objects stay, so
/// that they can finish a closing animation.
inline void RemoveViewComponent(View& view) {
    view.Destroy(true);
    for (View* each : view.Object().GetComponentsInChildren<View>(Inactive::Include)) each->Destroy(true);
}

}  // namespace wf::ViewHelper
