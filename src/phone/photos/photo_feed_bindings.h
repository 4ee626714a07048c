#pragma once

#include "framework/core/forward.h"

namespace wf {

/// The feed service, the count of new favourites, the favourite and response signals, and the billboard shelters.
void BindPhotoFeeds(Context& root);

}  // namespace wf
