/*
 * Declares the function that sets up the quest items' bindings on the root context.
 */
#pragma once

#include "framework/core/forward.h"

namespace wf {

void BindQuests(Context& root);

}  // namespace wf
