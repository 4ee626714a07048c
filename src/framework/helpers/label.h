#pragma once

#include "engine/core/enum.h"

namespace wf {

// The labels of holders that stand beside a plain holder of the same type.
WF_ENUM(Label, OfCurrentArea, Selected);

}  // namespace wf
