#pragma once

#include "framework/core/forward.h"

namespace wf {

/// What the root shares of the journal as a book: the signals that open it and leave it, and the new-page marks.
void BindJournalBook(Context& root);

}  // namespace wf
