#pragma once

#include "framework/core/forward.h"

namespace wf {

/// The billboard shelters and the state that looks at one closely.
void BindFocusViews(Context& root);

}  // namespace wf
