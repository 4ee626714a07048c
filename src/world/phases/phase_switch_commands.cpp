/*
 * Carries a phase switch from the pick to the saved game. A pick and its transition are kept in
 * PhaseSwitchStatus while the player rides, then a delayed command turns that status, or the
 * current area's own setting, into a request. The commands that answer a request write its phase
 * and area to the game state and to the arrival status read after a scene load.
 */
#include "world/phases/phase_switch_commands.h"

#include "gamedata/save/game_state_model.h"
#include "world/areas/area_statuses.h"
#include "world/areas/area_transition.h"
#include "world/phases/cinematic_commands.h"
#include "world/phases/phase_statuses.h"
#include "world/phases/phase_switch_views.h"

namespace wf {
namespace {

// The hall is both the block and the phase of the gallery.
constexpr const char* kHallBlock = "Hall";

}  // namespace

void SetPhaseSwitchStatusTransitionCommand::Execute() {
    phaseSwitchStatus->PhaseSwitchTransition = (*phaseSwitch)->Transition();
}

void SetPhaseSwitchStatusPhaseCommand::Execute() {
    // Copied field by field, because the values are needed again when the ride has ended.
    phaseSwitchStatus->WantedPhase = pick->PhaseName;
    phaseSwitchStatus->AreaToGoTo = pick->AreaToGoTo;
    phaseSwitchStatus->CinematicPhase = pick->CinematicPhaseName;
}

void RequestPhaseSwitchTransitionCommand::Execute() {
    const Handle<AreaTransition> transition = phaseSwitchStatus->PhaseSwitchTransition;
    // Without a transition no move is requested, and the picked phase stays in the status.
    if (transition) moveToAreaRequest->Dispatch({transition});
}

// The cinematic phase stays until the next pick, which always sets it anew.
void ResetPhaseSwitchStatusCommand::Execute() {
    phaseSwitchStatus->PhaseSwitchTransition = {};
    phaseSwitchStatus->WantedPhase.clear();
    phaseSwitchStatus->AreaToGoTo.clear();
}

void AbortIfAreaHasNoAutoPhaseSwitchCommand::Execute() {
    // Reads the current area directly, so one must be set before this runs.
    if (blockStatus->CurrentArea->AutoSwitchToPhase().empty()) Abort();
}

void AbortIfPhaseSwitchStatusPhaseIsEmptyCommand::Execute() {
    if (phaseSwitchStatus->WantedPhase.empty()) Abort();
}

void DelayedPhaseRequestCommand::ExecuteOverTime() {
    StartRoutine(RequestAfterDelay());
}

Routine DelayedPhaseRequestCommand::RequestAfterDelay() {
    // The delay is read before the wait and the request is built after it, so a status that was
    // reset or an area that changed meanwhile decides what is asked.
    co_await WaitForSeconds(blockStatus->CurrentArea->AutoSwitchDelay());
    const PhaseSwitchRequest request = MakeRequest();
    if (!request.PhaseName.empty()) requestPhaseSwitchEvent->Dispatch(request);
    // Reached with or without a dispatch, so a dropped request still ends the command.
    Release();
}

PhaseSwitchRequest DispatchRequestPhaseOfAreaAutoSwitchCommand::MakeRequest() const {
    const Handle<IArea> area = blockStatus->CurrentArea;
    // The area can be gone after the wait; the empty request then names no phase and isn't sent.
    if (!area) return {};
    const std::string& phase = area->AutoSwitchToPhase();
    // An area that switches to "Normal" as a cinematic gives "Normal" as both phase and cinematic
    // phase; without the cinematic the last field is empty.
    return {.PhaseName = phase, .AreaToGoTo = "", .CinematicPhaseName = area->AutoSwitchIsToCinematic() ? phase : ""};
}

PhaseSwitchRequest DispatchRequestPhaseOfStatusAutoSwitchCommand::MakeRequest() const {
    return {phaseSwitchStatus->WantedPhase, phaseSwitchStatus->AreaToGoTo, phaseSwitchStatus->CinematicPhase};
}

void SetBlockToLoadArrivalAreaCommand::Execute() {
    blockToLoadArrivalAreaStatus->Id = request->AreaToGoTo;
}

void SetGameStatePhaseCommand::Execute() {
    GameStateModel& gameState = *gameStateModelRef->Get();
    gameState.SetCurrentPhase(request->PhaseName);
    // An empty area id also replaces the saved one, so the old area isn't carried into the new
    // phase.
    gameState.CurrentAreaId = request->AreaToGoTo;
    // A game that was saved as a ride began resumes on the ride, and must not end up there again.
    if (gameState.CurrentBlock == kCinematicBlock) gameState.CurrentBlock = kBlockAfterCinematic;
}

void SetGameStateToHallCommand::Execute() {
    GameStateModel& gameState = *gameStateModelRef->Get();
    gameState.CurrentBlock = kHallBlock;
    gameState.SetCurrentPhase(kHallBlock);
}

void SetPhaseToLastVisistedIfCurrentIsHallCommand::Execute() {
    GameStateModel& gameState = *gameStateModelRef->Get();
    if (gameState.CurrentPhase == kHallBlock) gameState.SetCurrentPhase(gameState.LastVisitedPhase);
}

}  // namespace wf
