#pragma once

#include "framework/core/forward.h"

namespace wf {

/// The write window's holder and the word counts, which the journal's own pages share.
void BindWriting(Context& root);

}  // namespace wf
