#pragma once

#include "framework/core/command.h"
#include "framework/helpers/command_condition.h"
#include "world/phases/phase_signals.h"

// A phase's cinematic is a block of its own, whose areas move on by themselves. It is played once ever.
namespace wf {

struct CinematicPhaseSwitchStatus;
struct GameStateModel;

inline constexpr const char* kCinematicBlock = "Cinematic";
inline constexpr const char* kBlockAfterCinematic = "Central";

/// Ends the chain when whether the request's cinematic has been played is as given. The empty name counts as a
/// cinematic like any other.
class AbortIfCinematicIsAlreadyCompletedCommand : public CommandWith<bool> {
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};
    InjectParameter<PhaseSwitchRequest> request{this, "request"};

    void Execute(bool isCompleted) override;
};

class SetCinematicAsCompletedCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};
    InjectParameter<PhaseSwitchRequest> request{this, "request"};

    void Execute() override;
};

class SetCinematicPhaseTransistionStatusCommand : public Command {
    Inject<CinematicPhaseSwitchStatus> cinematicStatus{this, "cinematicStatus"};
    InjectParameter<PhaseSwitchRequest> request{this, "request"};

    void Execute() override;
};

class AbortIfCinematicPhaseIsCommand : public CommandWith<CommandCondition> {
    Inject<CinematicPhaseSwitchStatus> cinematicStatus{this, "cinematicStatus"};

    void Execute(CommandCondition condition) override;
};

/// Leaves the last visited phase as it is.
class SetGameStatePhaseToCinematicPhaseCommand : public Command {
    Inject<CinematicPhaseSwitchStatus> cinematicStatus{this, "cinematicStatus"};
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};

    void Execute() override;
};

/// The cinematics have a logic scene of their own, loaded as if it were a block.
class SetGameStateToCinematicLogicSceneCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};

    void Execute() override;
};

class MarkWantedPhaseVisitedCommand : public Command {
    Inject<CinematicPhaseSwitchStatus> cinematicStatus{this, "cinematicStatus"};
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};

    void Execute() override;
};

/// Asks again, without a cinematic.
class RequestOriginalPhaseSwitchCommand : public Command {
    Inject<CinematicPhaseSwitchStatus> cinematicStatus{this, "cinematicStatus"};
    Inject<RequestPhaseSwitchEvent> requestPhaseSwitchEvent{this, "requestPhaseSwitchEvent"};

    void Execute() override;
};

}  // namespace wf
