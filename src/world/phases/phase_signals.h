#pragma once

#include <string>

#include "framework/core/signal.h"

namespace wf {

class IPhaseSwitch;

struct PhaseSwitchRequest {
    std::string PhaseName;
    /// The id of the area to arrive in; empty for where the block begins. A cinematic on the way drops it.
    std::string AreaToGoTo;
    /// The phase whose cinematic is played on the way, once ever; empty for none.
    std::string CinematicPhaseName;
};

class RequestPhaseSwitchEvent : public Signal<PhaseSwitchRequest> {};
class PhaseSwitchTappedEvent : public Signal<Handle<IPhaseSwitch>> {};

/// With the switch that the button stands for.
class PhaseSwitchButtonTappedEvent : public Signal<PhaseSwitchRequest> {};
class PhaseSwitchCancelButtonTappedEvent : public Signal<> {};
class ClosePhaseSwitchEvent : public Signal<> {};

}  // namespace wf
