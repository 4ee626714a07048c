/*
 * Declares the call that binds the area types on the root context.
 */
#pragma once

#include "framework/core/forward.h"

namespace wf {

void BindAreas(Context& root);

}  // namespace wf
