#pragma once

#include "engine/core/enum.h"

namespace wf {

/// Where on its path a strafer is. `Idle` until it is first moved.
WF_ENUM(StraferState, Idle, Left, Moving, Right);

}  // namespace wf
