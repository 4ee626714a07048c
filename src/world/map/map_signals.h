#pragma once

#include <string>

#include "framework/core/signal.h"

namespace wf {

/// The map button of the opened inventory was tapped.
class MapButtonClickedEvent : public Signal<> {};
/// The close button or the back key, while the map is open.
class MapCloseInputEvent : public Signal<> {};
/// Another block than the current one was tapped on the map; it carries the block's name as the game state spells it.
class MapBlockTappedEvent : public Signal<std::string> {};
/// The hall was tapped on the map, while it is open to the player and not where the player is.
class HallButtonClickedEvent : public Signal<> {};

}  // namespace wf
