#pragma once

#include "engine/core/math.h"

namespace wf {

/// Equal but for rounding, such as a save's.
bool IsSameColor(Color a, Color b);

}  // namespace wf
