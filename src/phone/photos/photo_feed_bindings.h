#pragma once

#include "framework/core/forward.h"

namespace wf {

/// The feed service, the count of new favourites, and the favourite and response signals.
void BindPhotoFeeds(Context& root);

}  // namespace wf
