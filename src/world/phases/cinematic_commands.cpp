/*
 * Steps of command chains that put a cinematic before a phase switch. The request's phase, area
 * and cinematic are first stored in the shared cinematicStatus, which later commands read to
 * change the game state and to ask for the wanted phase again.
 */
#include "world/phases/cinematic_commands.h"

#include "engine/core/utf8.h"
#include "framework/helpers/list_helper.h"
#include "gamedata/save/game_state_model.h"
#include "world/phases/phase_statuses.h"

namespace wf {

void AbortIfCinematicIsAlreadyCompletedCommand::Execute(bool isCompleted) {
    const auto& completed = gameStateModelRef->Get()->CompletedCinematics;
    const bool wasPlayed = std::ranges::find(completed, request->CinematicPhaseName) != completed.end();
    // Given true, a played cinematic ends the chain; given false, an unplayed one does.
    if (wasPlayed == isCompleted) Abort();
}

void SetCinematicAsCompletedCommand::Execute() {
    ListHelper::AddDistinct(gameStateModelRef->Get()->CompletedCinematics, request->CinematicPhaseName);
}

void SetCinematicPhaseTransistionStatusCommand::Execute() {
    *cinematicStatus = {request->PhaseName, request->AreaToGoTo, request->CinematicPhaseName};
}

void AbortIfCinematicPhaseIsCommand::Execute(CommandCondition condition) {
    if (MatchesPresence(condition, !cinematicStatus->CinematicPhase.empty())) Abort();
}

void SetGameStatePhaseToCinematicPhaseCommand::Execute() {
    // The wanted phase isn't lost: it stays in the status for RequestOriginalPhaseSwitchCommand.
    gameStateModelRef->Get()->CurrentPhase = cinematicStatus->CinematicPhase;
}

void SetGameStateToCinematicLogicSceneCommand::Execute() {
    gameStateModelRef->Get()->CurrentBlock = kCinematicBlock;
}

void MarkWantedPhaseVisitedCommand::Execute() {
    // In lower case, "Park" and "park" make a single entry.
    ListHelper::AddDistinct(gameStateModelRef->Get()->VisitedPhases, Utf8::ToLower(cinematicStatus->WantedPhase));
}

void RequestOriginalPhaseSwitchCommand::Execute() {
    requestPhaseSwitchEvent->Dispatch({cinematicStatus->WantedPhase, cinematicStatus->WantedAreaID, ""});
}

}  // namespace wf
