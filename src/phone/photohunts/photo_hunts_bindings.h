#pragma once

#include "framework/core/forward.h"

namespace wf {

/// The hunts' service, the city's hunt locations and the HUD's nearby indicator, for the whole run.
void BindPhotoHunts(Context& root);

}  // namespace wf
