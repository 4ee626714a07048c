#pragma once

#include "framework/core/forward.h"

namespace wf {

/// The pages in the world and the one being picked up, which every state of the page's road shares, and the cameras
/// that photograph their walls.
void BindJournal(Context& root);

}  // namespace wf
