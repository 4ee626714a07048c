/*
 * Makes the connectivity signals and a popup reference available from the root context.
 */
#pragma once

#include "framework/core/forward.h"

namespace wf {

void BindConnectivity(Context& root);

}  // namespace wf
