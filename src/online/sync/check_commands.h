#pragma once

#include "engine/core/clock.h"
#include "online/sync/sync_commands.h"
#include "online/sync/sync_signals.h"

// Finding out which way, if any, the save has to travel.
namespace wf {

class IGameSaveSyncService;
struct BlockStatus;

class ResetCheckSyncTriesCommand : public SyncStatusCommand {
    void Execute() override;
};

/// Goes on only when the player asked for this sync, or only when they did not.
class AbortIfManualSyncIsNotCommand : public CommandWith<bool> {
    Inject<SyncGameSaveStatus> status{this, "status"};

    void Execute(bool manual) override;
};

/// Fills the status from the cloud save's time and the local save. A local save that is there but cannot be opened
/// ends the sync at once, with nothing moved, for the loading to tell the player.
class CheckGameSaveSyncCommand : public LocalSaveCommand<> {
    Inject<IContext> context{this, "context"};
    Inject<SyncGameSaveStatus> status{this, "status"};
    Inject<IGameSaveSyncService> syncService{this, "syncService"};
    Inject<CheckGameSaveSyncFinished> checkFinished{this, "checkFinished"};
    Inject<CheckGameSaveSyncFailedEvent> checkFailedEvent{this, "checkFailedEvent"};
    Inject<GameSaveSyncFinishedEvent> syncFinishedEvent{this, "syncFinishedEvent"};

    void ExecuteOverTime() override;
    Routine AskWhenIdle();
    void OnTimestamp(bool success, DateTime cloudTime);
    void FillStatus(const GameStateModel& save, DateTime cloudTime);
};

/// Goes on only when there are two saves to compare; in every other case it dispatches what to do instead.
class AbortIfNoSyncNeededCommand : public SyncStatusCommand {
    Inject<BlockStatus> blockStatus{this, "blockStatus"};
    Inject<GameSaveSyncFinishedEvent> syncFinishedEvent{this, "syncFinishedEvent"};
    Inject<GameSaveSyncAgreedEvent> agreedEvent{this, "agreedEvent"};
    Inject<HandleSyncSignal> handleSyncSignal{this, "handleSyncSignal"};
    Inject<ShowGameSyncReminderEvent> showReminderEvent{this, "showReminderEvent"};

    void Execute() override;
};

/// Fetches the cloud save's summary and notes whether it conflicts with the local one.
class DownloadCloudMetaInfoCommand : public LocalSaveCommand<> {
    Inject<SyncGameSaveStatus> status{this, "status"};
    Inject<IGameSaveSyncService> syncService{this, "syncService"};
    Inject<DownloadCloudMetaFinishedEvent> downloadFinishedEvent{this, "downloadFinishedEvent"};
    Inject<DownloadCloudMetaFailedEvent> downloadFailedEvent{this, "downloadFailedEvent"};

    void ExecuteOverTime() override;
    void OnDownloaded(bool success, DateTime time);
    void Compare();
};

/// Uploads without asking when that can lose nothing.
class AbortIfLocalIsBetterCommand : public SyncStatusCommand {
    Inject<HandleSyncSignal> handleSyncSignal{this, "handleSyncSignal"};

    void Execute() override;
};

/// A check is tried twice before the player sees an error.
class HandleFailedCheckCommand : public SyncStatusCommand {
    Inject<RetryCheckGameSaveSyncEvent> retryCheckEvent{this, "retryCheckEvent"};
    Inject<GameSaveSyncFailedEvent> syncFailedEvent{this, "syncFailedEvent"};

    void Execute() override;
};

}  // namespace wf
