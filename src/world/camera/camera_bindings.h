#pragma once

#include "framework/core/forward.h"

namespace wf {

/// `CameraStatus`, the holders of the camera and its train, and their signals.
void BindCamera(Context& root);

}  // namespace wf
