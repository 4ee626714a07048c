#pragma once

#include "framework/core/forward.h"

namespace wf {

/// The walls, and the tap on one.
void BindGraffiti(Context& root);

}  // namespace wf
