/*
 * Works out whether the save has to go up, come down or stay, in small commands that share
 * SyncGameSaveStatus. The check fills it from the cloud's time and the local save, and later
 * commands read it, so it must run first. Each deciding command either lets the sequence go on or
 * dispatches another signal and aborts. Only two differing saves get as far as the download of the
 * cloud's summary, which shows whether they conflict.
 */
#include "online/sync/check_commands.h"

#include "engine/core/log.h"
#include "framework/core/coroutine_helper.h"
#include "framework/core/i_context.h"
#include "framework/helpers/time_helpers.h"
#include "gamedata/build/build_parameters.h"
#include "gamedata/save/game_state_service.h"
#include "gamedata/save/user_files.h"
#include "online/sync/game_save_sync_service.h"
#include "online/sync/sync_status.h"
#include "world/areas/area_statuses.h"

namespace wf {
namespace {

constexpr int kCheckTries = 2;
constexpr float kSecondsBeforeComparing = 1;

/// Whether the cloud may hold something that the local save lacks, whatever their times say.
bool AreInConflict(const GameStateMetaModel& local, const GameStateMetaModel& cloud) {
    const bool isOtherDevice = cloud.DeviceName != local.DeviceName;
    // Falling short in one value is enough. With 10 pages against the cloud's 12, the local save
    // is behind even if its wisdom and XP are higher.
    const bool isBehind = local.FoundPages < cloud.FoundPages || local.FoundWisdom < cloud.FoundWisdom ||
                          local.XP.CurrentXP < cloud.XP.CurrentXP;
    if (BuildParameters::DebugBuild()) {
        Log::Info("Sync conflict: old meta {}, other device {}, less progress {}", cloud.OldMeta, isOtherDevice,
                  isBehind);
    }
    return cloud.OldMeta || isOtherDevice || isBehind;
}

}  // namespace

void ResetCheckSyncTriesCommand::Execute() {
    status->CheckSyncTries = 0;
    status->CheckSyncFailed = false;
    status->AnnounceAgreement = false;
}

void AbortIfManualSyncIsNotCommand::Execute(bool manual) {
    // Reads AnnounceAgreement, not ManualSync, because AbortIfNoSyncNeededCommand clears
    // ManualSync when it sets this one.
    if (status->AnnounceAgreement != manual) Abort();
}

void CheckGameSaveSyncCommand::ExecuteOverTime() {
    // Counted before asking, so HandleFailedCheckCommand finds this try included.
    ++status->CheckSyncTries;
    StartRoutine(AskWhenIdle());
}

Routine CheckGameSaveSyncCommand::AskWhenIdle() {
    while (status->CurrentlySyncing) co_await NextFrame();
    // Gives whatever follows the end of that sync the rest of the frame to remove the context,
    // which is tested next.
    co_await WaitForEndOfFrame();
    // The upload that was waited for belongs to a logout, which ends this state.
    if (context->IsRemoved()) co_return;
    syncService->GetCloudSaveTimestamp({this, &CheckGameSaveSyncCommand::OnTimestamp});
}

void CheckGameSaveSyncCommand::OnTimestamp(bool success, DateTime cloudTime) {
    // Released first: either signal may lead straight to the next run of this command.
    Release();
    const auto save = success ? LoadLocalSave(*gameStateService, Username()) : nullptr;
    // Also reached when the request failed, as save is null then too. A local save that cannot be
    // opened therefore never counts as a failed check.
    if (!save && gameStateService->SaveOpenError(Username())) return syncFinishedEvent->Dispatch();
    if (!save) return checkFailedEvent->Dispatch();
    FillStatus(*save, cloudTime);
    checkFinished->Dispatch();
}

void CheckGameSaveSyncCommand::FillStatus(const GameStateModel& save, DateTime cloudTime) {
    const int64_t cloudSeconds = DateTimeHelper::ToUnixTime(cloudTime);
    status->HasLocalSave = !gameStateService->IsNewGame(save);
    // A successful answer with kNoTime means that the cloud has no file.
    status->HasCloudSave = cloudTime != kNoTime;
    // Compared in whole seconds: local 1000 against cloud 1005 makes the cloud newer, 1000 against
    // 1000 needs no sync, and 1005 against 1000 sets neither flag.
    status->CloudIsNewer = save.lastSaveTime < cloudSeconds;
    status->NoSyncNeeded = save.lastSaveTime == cloudSeconds;
    status->CloudSyncEnabled = save.CloudSyncEnabled;
    status->ShowCloudReminder = save.CloudSyncReminder;
    status->CloudTimeStamp = cloudTime;
    status->LocalTimeStamp = DateTimeHelper::FromUnixTime(save.lastSaveTime);
    status->LocalMeta = gameStateService->LoadMeta(Username());
    if (BuildParameters::DebugBuild()) {
        Log::Info("Sync check: local {} (played {}), cloud {} (exists {}), sync on {}, reminder {}", save.lastSaveTime,
                  status->HasLocalSave, cloudSeconds, status->HasCloudSave, save.CloudSyncEnabled,
                  save.CloudSyncReminder);
    }
}

void AbortIfNoSyncNeededCommand::Execute() {
    // Read and cleared in one step, so the next check does not pass for a manual one.
    if (std::exchange(status->ManualSync, false)) {
        blockStatus->OverrideFadeOutWhenSwitching = true;
        status->AnnounceAgreement = true;
    }

    // The order decides. With sync switched off nothing moves, whatever the times say, and only a
    // missing cloud save leads straight to an upload.
    if (!status->CloudSyncEnabled) {
        status->ShowCloudReminder ? showReminderEvent->Dispatch() : syncFinishedEvent->Dispatch();
    } else if (status->NoSyncNeeded) {
        status->LastSyncTime = status->CloudTimeStamp;
        agreedEvent->Dispatch();
    } else if (!status->HasCloudSave) {
        handleSyncSignal->Dispatch(false);
    } else {
        return;
    }
    Abort();
}

void DownloadCloudMetaInfoCommand::ExecuteOverTime() {
    // Removes leftovers, so that Compare cannot take an earlier download for this one.
    UserFiles::ClearTemp();
    syncService->DownloadCloudMeta(gameStateService->GetSaveLocation(true),
                                   {this, &DownloadCloudMetaInfoCommand::OnDownloaded});
}

void DownloadCloudMetaInfoCommand::OnDownloaded(bool success, DateTime) {
    if (success) {
        CoroutineHelper::Delay(kSecondsBeforeComparing, {this, &DownloadCloudMetaInfoCommand::Compare});
        return;
    }
    UserFiles::ClearTemp();
    downloadFailedEvent->Dispatch();
    Release();
}

void DownloadCloudMetaInfoCommand::Compare() {
    // Has to be read before the temporary files are cleared on the next line.
    status->CloudMeta = gameStateService->LoadMeta(Username(), true);
    UserFiles::ClearTemp();
    status->Conflict = AreInConflict(status->LocalMeta, status->CloudMeta);
    Release();
    downloadFinishedEvent->Dispatch();
}

void AbortIfLocalIsBetterCommand::Execute() {
    // A later local time does not suffice. Local 1005 against cloud 1000 is uploaded unasked only
    // without a conflict; otherwise the sequence goes on.
    if (status->CloudIsNewer || status->Conflict) return;
    handleSyncSignal->Dispatch(false);
    Abort();
}

void HandleFailedCheckCommand::Execute() {
    // After the first failure the count is 1, below 2, so the check is repeated; after the second
    // it is 2 and the player is told.
    if (status->CheckSyncTries < kCheckTries) return retryCheckEvent->Dispatch();
    status->CheckSyncFailed = true;
    syncFailedEvent->Dispatch();
}

}  // namespace wf
