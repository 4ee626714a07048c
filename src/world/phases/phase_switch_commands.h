#pragma once

#include "framework/core/command.h"
#include "world/phases/phase_signals.h"

// Asking for another phase, by the list or by an area that switches by itself, and answering such a request.
namespace wf {

class MoveToAreaRequestEvent;
struct BlockStatus;
struct BlockToLoadArrivalAreaStatus;
struct GameStateModel;
struct PhaseSwitchStatus;

class SetPhaseSwitchStatusTransitionCommand : public Command {
    Inject<PhaseSwitchStatus> phaseSwitchStatus{this, "phaseSwitchStatus"};
    InjectParameter<Handle<IPhaseSwitch>> phaseSwitch{this, "phaseSwitch"};

    void Execute() override;
};

class SetPhaseSwitchStatusPhaseCommand : public Command {
    Inject<PhaseSwitchStatus> phaseSwitchStatus{this, "phaseSwitchStatus"};
    InjectParameter<PhaseSwitchRequest> pick{this, "pick"};

    void Execute() override;
};

class RequestPhaseSwitchTransitionCommand : public Command {
    Inject<PhaseSwitchStatus> phaseSwitchStatus{this, "phaseSwitchStatus"};
    Inject<MoveToAreaRequestEvent> moveToAreaRequest{this, "moveToAreaRequest"};

    void Execute() override;
};

class ResetPhaseSwitchStatusCommand : public Command {
    Inject<PhaseSwitchStatus> phaseSwitchStatus{this, "phaseSwitchStatus"};

    void Execute() override;
};

class AbortIfAreaHasNoAutoPhaseSwitchCommand : public Command {
    Inject<BlockStatus> blockStatus{this, "blockStatus"};

    void Execute() override;
};

class AbortIfPhaseSwitchStatusPhaseIsEmptyCommand : public Command {
    Inject<PhaseSwitchStatus> phaseSwitchStatus{this, "phaseSwitchStatus"};

    void Execute() override;
};

/// Asks after the current area's delay, whatever the state is by then. A request that names no phase when the wait ends
/// has been answered meanwhile, and is dropped.
class DelayedPhaseRequestCommand : public Command {
protected:
    Inject<BlockStatus> blockStatus{this, "blockStatus"};

private:
    Inject<RequestPhaseSwitchEvent> requestPhaseSwitchEvent{this, "requestPhaseSwitchEvent"};

    virtual PhaseSwitchRequest MakeRequest() const = 0;
    void ExecuteOverTime() override;
    Routine RequestAfterDelay();
};

class DispatchRequestPhaseOfAreaAutoSwitchCommand : public DelayedPhaseRequestCommand {
    PhaseSwitchRequest MakeRequest() const override;
};

class DispatchRequestPhaseOfStatusAutoSwitchCommand : public DelayedPhaseRequestCommand {
    Inject<PhaseSwitchStatus> phaseSwitchStatus{this, "phaseSwitchStatus"};

    PhaseSwitchRequest MakeRequest() const override;
};

class SetBlockToLoadArrivalAreaCommand : public Command {
    Inject<BlockToLoadArrivalAreaStatus> blockToLoadArrivalAreaStatus{this, "blockToLoadArrivalAreaStatus"};
    InjectParameter<PhaseSwitchRequest> request{this, "request"};

    void Execute() override;
};

class SetGameStatePhaseCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};
    InjectParameter<PhaseSwitchRequest> request{this, "request"};

    void Execute() override;
};

/// The hall is a block and a phase of its own; the phase left behind becomes the last visited one.
class SetGameStateToHallCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};

    void Execute() override;
};

/// Leaving the hall for a block returns to the phase that the player had before it.
class SetPhaseToLastVisistedIfCurrentIsHallCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};

    void Execute() override;
};

}  // namespace wf
