#pragma once

#include "framework/core/signal.h"
#include "progression/titles/player_title.h"

namespace wf {

/// The player chose a title to wear.
class ChangePlayerTitleClickedEvent : public Signal<PlayerTitle> {};
/// The worn title in the game state is another one now.
class GameStateCurrentPlayerTitleChangedEvent : public Signal<> {};

}  // namespace wf
