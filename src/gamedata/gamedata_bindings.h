#pragma once

#include "framework/core/forward.h"

namespace wf {

/// Binds the holders of the login, the game state, the texts and every library, their services, the language, time and
/// messaging statuses, and `UnreadableSaveEvent`.
void BindGameData(Context& root);

}  // namespace wf
