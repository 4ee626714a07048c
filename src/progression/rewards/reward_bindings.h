#pragma once

#include "framework/core/forward.h"

namespace wf {

/// The reward that is being handed out.
void BindRewards(Context& root);

}  // namespace wf
