#pragma once

#include "framework/core/signal.h"
#include "gamedata/records/mood_models.h"

namespace wf {

// The root binds these.

struct PlayerMoodCheckIn {
    /// The slider's value, rounded.
    int Mood = 0;
    CheckInMoment Moment = CheckInMoment::BEFORE_EXERCISE;
    CheckInType Type = CheckInType::ANXIOUS;
};

/// The player has confirmed a rating and the check-in is gone from the screen.
class PlayerMoodCheckInDoneEvent : public Signal<PlayerMoodCheckIn> {
public:
    using Parameters = PlayerMoodCheckIn;
};

/// A check-in could not be shown, so none will be confirmed: whoever waits for one has to go on without it.
class PlayerMoodCheckInUnavailableEvent : public Signal<CheckInMoment> {};

}  // namespace wf
