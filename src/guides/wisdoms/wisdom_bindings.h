#pragma once

#include "framework/core/forward.h"

namespace wf {

/// The pigeons and their signals, which the root and the idle state answer.
void BindWisdoms(Context& root);

}  // namespace wf
