#pragma once

#include "online/sync/game_save_sync_service.h"
#include "online/sync/sync_commands.h"
#include "online/sync/sync_signals.h"

namespace wf {

/// What the two commands that move a save have in common.
template <class... Parameters>
class TransferCommand : public LocalSaveCommand<Parameters...> {
protected:
    void UploadMeta(SyncCallback onDone);
    /// The meta pack and then, if that arrived, the save pack. A save that cannot be read, or that is older than the
    /// game because the last save failed, never replaces the cloud's.
    void UploadGame(SyncCallback onDone);

    Inject<SyncGameSaveStatus> status{this, "status"};
    Inject<IGameSaveSyncService> syncService{this, "syncService"};
};

/// Downloads or uploads the save. It does not hold its chain: the finished or the failed signal comes later.
class HandleSyncCommand : public TransferCommand<> {
    InjectParameter<bool> useCloudSave{this, "useCloudSave"};
    Inject<GameSaveSyncAgreedEvent> agreedEvent{this, "agreedEvent"};
    Inject<GameSaveSyncFailedEvent> syncFailedEvent{this, "syncFailedEvent"};

    void Execute() override;
    void Download();
    void OnDownloaded(bool success, DateTime time);
    bool MakeDownloadLocal(DateTime time);
    bool EnsureLocalFiles();
    void OnUploaded(bool success, DateTime time);
};

/// Acts on the player's answer to the error screen.
class HandleFailedSyncCommand : public LocalSaveCommand<> {
    InjectParameter<bool> retry{this, "retry"};
    Inject<SyncGameSaveStatus> status{this, "status"};
    Inject<RetryCheckGameSaveSyncEvent> retryCheckEvent{this, "retryCheckEvent"};
    Inject<HandleSyncSignal> handleSyncSignal{this, "handleSyncSignal"};
    Inject<GameSaveSyncFinishedEvent> syncFinishedEvent{this, "syncFinishedEvent"};

    void Execute() override;
    void DisableCloudSync();
};

/// Uploads the saved game without comparing, and holds the chain until that has ended, well or not. Unless forced it
/// does so at most once an hour.
class UploadGameSaveCommand : public TransferCommand<bool> {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};

    void ExecuteOverTime(bool force) override;
    void OnUploaded(bool success, DateTime time);
};

}  // namespace wf
