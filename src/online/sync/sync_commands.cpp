/*
 * The small steps that the sync chains are built from: some change the shared sync status, some
 * edit the user's save on disk, and some bring up the sync view. Commands that edit the save load
 * it, change one flag and write the whole of it back.
 */
#include "online/sync/sync_commands.h"

#include "framework/helpers/time_helpers.h"
#include "gamedata/save/game_state_service.h"
#include "gamedata/save/persistent_texture_helper.h"
#include "online/sync/sync_status.h"
#include "online/sync/sync_views.h"

namespace wf {

std::shared_ptr<GameStateModel> LoadLocalSave(IGameStateService& service, std::string_view username, bool temp) {
    using State = std::shared_ptr<GameStateModel>;
    State loaded;
    // The callback writes into a local variable by reference, so `Load` has to call it before
    // returning.
    service.Load(username, Callback<State, bool>::Unowned([&](State state, bool) { loaded = std::move(state); }), temp);
    return loaded;
}

void CreateDirectoriesIfNeededCommand::Execute() {
    gameStateService->CreateDirectoriesIfNeeded();
    PersistentTextureHelper::CreateDirectoriesIfNeeded();
}

void SetSyncGameSaveStatusManual::Execute() {
    status->ManualSync = true;
}

void AbortIfSyncTimeoutActiveCommand::Execute() {
    // With a last sync at 10:00 and a clock at 09:30 the chain ends; equal times let it go on, and
    // so does `kNoTime`.
    if (Clock::LocalNow() < status->LastSyncTime) Abort();
}

void SetLastSyncTimeGameStateFromStatusCommand::Execute() {
    // Changes the game state in memory only; writing it out is left to a later save.
    gameStateRef->Get()->lastSaveTime = DateTimeHelper::ToUnixTime(status->LastSyncTime);
}

void SetCloudSyncCommand::Execute(bool enable) {
    const auto save = LoadLocalSave(*gameStateService, Username());
    // An unreadable save is left as it is, and the choice is then not stored.
    if (!save) return;
    save->CloudSyncEnabled = enable;
    gameStateService->Save(*save, Username());
}

void SetShowCloudReminderCommand::Execute(bool enable) {
    const auto save = LoadLocalSave(*gameStateService, Username());
    if (!save) return;
    save->CloudSyncReminder = enable;
    gameStateService->Save(*save, Username());
}

void ShowSyncConflictUICommand::Execute() {
    syncGameUIRef->Live()->Show();
}

void ShowCloudErrorCommand::Execute() {
    syncGameUIRef->Live()->ShowCloudError();
}

}  // namespace wf
