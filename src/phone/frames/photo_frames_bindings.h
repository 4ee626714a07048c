#pragma once

#include "framework/core/forward.h"

namespace wf {

/// The hall's photo frames, the frame last tapped and the panel of its caption, for the whole run.
void BindPhotoFrames(Context& root);

}  // namespace wf
