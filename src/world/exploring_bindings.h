#pragma once

#include "framework/core/forward.h"

namespace wf {

/// Triggers, entrances, hints and signposts.
void BindExploring(Context& root);

}  // namespace wf
