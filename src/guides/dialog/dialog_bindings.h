#pragma once

#include "framework/core/forward.h"

namespace wf {

void BindDialogs(Context& root);

/// For a state that shows a dialog box, so that the box reports to that state alone.
void BindDialogState(Context& state);

}  // namespace wf
