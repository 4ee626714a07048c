#pragma once

#include "framework/core/forward.h"

namespace wf {

/// The pages in the world and the one being picked up, which every state of the page's road shares.
void BindJournal(Context& root);

}  // namespace wf
