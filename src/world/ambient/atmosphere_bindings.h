/*
 * Declares the call that adds the atmosphere's bindings to a context.
 */
#pragma once

#include "framework/core/forward.h"

namespace wf {

void BindAtmosphere(Context& root);

}  // namespace wf
