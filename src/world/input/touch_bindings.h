#pragma once

#include "framework/core/forward.h"

namespace wf {

/// The signals that "Views/TouchInput" dispatches.
void BindTouchInput(Context& root);

}  // namespace wf
