#pragma once

#include "framework/core/forward.h"

namespace wf {

/// The check-in's signals, which the root answers before any state does.
void BindMoods(Context& root);

}  // namespace wf
