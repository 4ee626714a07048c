#pragma once

#include <string>

#include "engine/core/handle.h"

namespace wf {

class AreaTransition;

/// What the player picked in the phase list, until the ride into the switch's area has ended. Not saved.
struct PhaseSwitchStatus {
    Handle<AreaTransition> PhaseSwitchTransition;
    std::string WantedPhase;
    std::string AreaToGoTo;
    std::string CinematicPhase;
};

/// The switch that the cinematic state is carrying out.
struct CinematicPhaseSwitchStatus {
    std::string WantedPhase;
    std::string WantedAreaID;
    std::string CinematicPhase;
};

}  // namespace wf
