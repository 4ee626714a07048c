#include "online/sync/sync_commands.h"

#include "framework/helpers/time_helpers.h"
#include "gamedata/save/game_state_service.h"
#include "online/sync/sync_status.h"

namespace wf {

void CreateDirectoriesIfNeededCommand::Execute() {
    gameStateService->CreateDirectoriesIfNeeded();
}

void SetSyncGameSaveStatusManual::Execute() {
    status->ManualSync = true;
}

void AbortIfSyncTimeoutActiveCommand::Execute() {
    if (Clock::LocalNow() < status->LastSyncTime) Abort();
}

void SetLastSyncTimeGameStateFromStatusCommand::Execute() {
    gameStateRef->Get()->lastSaveTime = DateTimeHelper::ToUnixTime(status->LastSyncTime);
}

}  // namespace wf
