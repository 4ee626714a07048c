#pragma once

#include "framework/core/forward.h"

namespace wf {

/// The wall-session service, the popups' holders and the signals that the whole game shares about shared walls.
void BindSharedWalls(Context& root);

}  // namespace wf
