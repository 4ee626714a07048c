/*
 * Offers the phase bindings to whoever sets up the root context.
 */
#pragma once

#include "framework/core/forward.h"

namespace wf {

void BindPhases(Context& root);

}  // namespace wf
