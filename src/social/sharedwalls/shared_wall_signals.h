#pragma once

#include <string>
#include <vector>

#include "framework/core/signal.h"

namespace wf {

/// An error, already in the player's language, for the error popup.
class SharedWallErrorEvent : public Signal<std::string> {};
/// OK on the error popup.
class SharedWallErrorMessageClosedEvent : public Signal<> {};

/// One tick of the lock poll.
class SharedWallCheckLocksEvent : public Signal<> {};
/// The walls whose session another player has unlocked since the last look.
class SharedWallUnlockedEvent : public Signal<std::vector<std::string>> {};
/// Go-to on the notification, with the first wall it was made for.
class SharedWallNotificationGoToEvent : public Signal<std::string> {};
class SharedWallNotificationCancelEvent : public Signal<> {};

}  // namespace wf
