#pragma once

#include "engine/core/clock.h"

namespace wf {

/// Both times are seconds of real time since start-up.
struct ApplicationTimeStatus {
    float PauseTime = 0;          ///< The last loss of focus.
    float GameplayStartTime = 0;  ///< The start of the stretch of play that has not been counted yet.

    int SecondsPlayed() const { return static_cast<int>(static_cast<float>(Time::RealTime()) - GameplayStartTime); }
};

}  // namespace wf
