/*
 * Steps for a guardian's dialog chain, which work together through the shared `DialogStatus`: one
 * writes the key and the state to follow, and others read these to abort the chain or to record
 * the talk. The key therefore has to be set before a step that reads it.
 */
#include "guides/guardians/guardian_dialog_commands.h"

#include "analytics/analytics_service_sender.h"
#include "engine/core/log.h"
#include "gamedata/libraries/dialog_libraries.h"
#include "gamedata/save/game_state_model.h"
#include "guides/dialog/dialog_nodes.h"
#include "guides/dialog/guardian.h"
#include "world/areas/area_signals.h"

namespace wf {

void SetDialogStatusToGuardianDialogCommand::Execute() {
    const auto guardian = guardianRef->Live();
    dialogStatus->DialogKey = guardian ? guardian->DialogKey().value_or("") : "";
    const auto contexts = GlobalDialogToContextContainer::Instance();
    if (!contexts)
        return Log::Warning("There are no dialog-to-context entries, so the dialog leads back to the street.");
    // A key without an entry leaves the following state as it was.
    if (const auto context = contexts->ContextAfter(dialogStatus->DialogKey))
        dialogStatus->ContextAfterDialog = *context;
}

void AbortIfDialogHasElevatorTeleportCommand::Execute(CommandCondition condition) {
    if (MatchesTruth(condition, dialogLibraryRef->Get()->IsTeleportingToElevator(dialogStatus->DialogKey))) Abort();
}

void AbortIfWantedContextIsNotCommand::Execute(AvailableContextAfterDialog wanted) {
    if (dialogStatus->ContextAfterDialog != wanted) return Abort();
    // With the wish reset, a second check for the same state aborts, unless that state is `Idle`
    // itself.
    dialogStatus->ContextAfterDialog = AvailableContextAfterDialog::Idle;
}

void RequestTeleportToElevatorCommand::Execute() {
    requestBlockSwitchEvent->Dispatch(std::string(kElevatorBlock));
    gameStateModelRef->Get()->CurrentAreaId.clear();
}

void AbortIfDialogStartedCommand::Execute() {
    // Index 0 is the first sentence, so only a negative index lets the chain go on.
    if (dialogStatus->CurrentSentence >= 0) Abort();
}

void RecordGuardianAnalyticCommand::Execute() {
    AnalyticsServiceSender::SendTalkedToGuardianEvent(dialogStatus->DialogKey);
}

}  // namespace wf
