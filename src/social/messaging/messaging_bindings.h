#pragma once

#include "framework/core/forward.h"

namespace wf {

/// The messages' signals and the widget's holder, for the whole run.
void BindMessaging(Context& root);

}  // namespace wf
