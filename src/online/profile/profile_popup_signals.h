#pragma once

#include "framework/core/signal.h"

namespace wf {

/// The player chose a profile picture, by its index in the interface library.
class ChangeProfilePictureClickedEvent : public Signal<int> {};
/// The player is done with a profile popup.
class ClosePopupClickedEvent : public Signal<> {};
/// The worn profile picture in the game state is another one now.
class GameStateCurrentProfilePictureChangedEvent : public Signal<> {};

}  // namespace wf
