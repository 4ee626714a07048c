#pragma once

#include "framework/core/signal.h"

namespace wf {

/// Ends the sync state, whatever it decided: the game goes on from the local files.
class GameSaveSyncFinishedEvent : public Signal<> {};

}  // namespace wf
