#pragma once

#include "framework/core/context.h"

namespace wf {

/// Loads the cinematic of `CinematicPhaseSwitchStatus` and starts its ride. From the first transition on the ride is
/// ordinary play, in areas that move on by themselves, and the last of them asks for the phase.
class PhaseCinematicContext : public Context {
    void SetBindings() override;
};

}  // namespace wf
