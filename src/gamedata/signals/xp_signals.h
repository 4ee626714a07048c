#pragma once

#include <string>

#include "framework/core/signal.h"
#include "gamedata/records/xp_model.h"

namespace wf {

/// The one way to earn experience: the root adds the amount and saves the game.
class IncreaseXPEvent : public Signal<int, XPModel::Reason> {};
/// The amount is in the game state by now. The text tells the reason in the player's language.
class XPIncreasedEvent : public Signal<int, std::string> {};
/// With the new level, counted from 0.
class LevelIncreasedEvent : public Signal<int> {};

}  // namespace wf
