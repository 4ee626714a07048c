/*
 * Carries out the transfers between the local files and the cloud, and handles the player's answer
 * when one fails. Uploads send the summary first and then the save pack; downloads go to a
 * temporary folder and replace the local files only after the save there has been read. A success
 * records the portal's time in the shared status. `HandleSyncCommand` reports by events, while the
 * upload on logout saves the game and releases itself.
 */
#include "online/sync/transfer_commands.h"

#include "engine/core/log.h"
#include "framework/helpers/time_helpers.h"
#include "gamedata/build/build_parameters.h"
#include "gamedata/save/dictionary_files.h"
#include "gamedata/save/game_state_service.h"
#include "gamedata/save/persistent_texture_helper.h"
#include "gamedata/save/storage_health.h"
#include "gamedata/save/user_files.h"
#include "online/sync/sync_status.h"

namespace wf {
namespace {

// The upload on logout keeps this distance from the last agreement unless it is forced.
constexpr std::chrono::minutes MIN_TIME_BETWEEN_SYNC{60};

// Lists the user's own files, not the temporary ones: pictures, dictionaries and, last, the save
// itself.
std::vector<Path> FilesOfSavePack(const IGameStateService& service, std::string_view username) {
    std::vector<Path> files = UserFiles::ListTextures(username, false);
    for (Path& file : DictionaryHelper::GetDynamicDictionaryRelativePaths(username, false)) {
        files.push_back(std::move(file));
    }
    files.push_back(service.GetGameSaveFile(username, false));
    return files;
}

}  // namespace

template <class... Parameters>
void TransferCommand<Parameters...>::UploadMeta(SyncCallback onDone) {
    syncService->UploadLocalMeta(Files::DataFolder(), this->gameStateService->GetMetaFile(this->Username(), false),
                                 std::move(onDone));
}

// Calls `onDone` with false and `kNoTime` if a step before the pack fails. The pack is sent only
// after the summary has arrived, and its result goes straight to `onDone`.
template <class... Parameters>
void TransferCommand<Parameters...>::UploadGame(SyncCallback onDone) {
    // The file is older than the game then, and the cloud would take it for the newest.
    if (StorageHealth::SaveFailed()) {
        Log::Warning("The last save could not be written, so the cloud keeps its own.");
        return onDone(false, kNoTime);
    }
    // Loaded only to see that it can be read, so that a damaged save does not replace the one in
    // the cloud.
    if (!LoadLocalSave(*this->gameStateService, this->Username())) return onDone(false, kNoTime);
    const auto uploadSave = [this, onDone](bool metaArrived, DateTime) {
        if (!metaArrived) return onDone(false, kNoTime);
        syncService->UploadLocalSave(Files::DataFolder(), FilesOfSavePack(*this->gameStateService, this->Username()),
                                     onDone);
    };
    UploadMeta({this, uploadSave});
}

void HandleSyncCommand::Execute() {
    // Kept for later: the error panel picks its icon by it, and a retry repeats the same
    // direction.
    status->UseCloudSave = *useCloudSave;
    if (*useCloudSave) return Download();
    if (!EnsureLocalFiles()) return syncFailedEvent->Dispatch();
    UploadGame({this, &HandleSyncCommand::OnUploaded});
}

void HandleSyncCommand::Download() {
    // What an earlier attempt left behind must not pass for a part of this one.
    UserFiles::ClearTemp();
    syncService->DownloadCloudSave(gameStateService->GetSaveLocation(true), {this, &HandleSyncCommand::OnDownloaded});
}

// The temporary files are cleared after the attempt to take them over, whether it worked or not.
// The summary's upload does not decide the outcome: agreement is announced even if it fails, since
// the save has already arrived.
void HandleSyncCommand::OnDownloaded(bool success, DateTime time) {
    const bool isLocal = success && MakeDownloadLocal(time);
    UserFiles::ClearTemp();
    if (!isLocal) return syncFailedEvent->Dispatch();
    status->NoteAgreement(time);
    // The cloud's summary then names this device, so that its next upload needs no question.
    UploadMeta({this, [this](bool, DateTime) { agreedEvent->Dispatch(); }});
}

bool HandleSyncCommand::MakeDownloadLocal(DateTime time) {
    // The service also reports success when the cloud has no file, and loading a missing save
    // gives a new game. Without this test, an empty download would pass as a valid save.
    const bool hasSave = UserFiles::Exists(gameStateService->GetGameSaveFile(Username(), true));
    if (!hasSave || !LoadLocalSave(*gameStateService, Username(), true)) return false;

    // The pictures go first: once the save bears the cloud's time, nothing would ask for them again.
    PersistentTextureHelper::MakeTempTexturesLocal(Username());
    if (!gameStateService->MakeTempSaveLocal(Username(), time)) return false;
    DictionaryHelper::MakeTempDictionariesLocal(Username());
    return true;
}

// An upload needs both the save and its summary. If the save is missing, a new game is written; if
// only the summary is missing, it is made again from the save. False means that this could not be
// done.
bool HandleSyncCommand::EnsureLocalFiles() {
    const bool hasSave = gameStateService->LocalSaveExists(Username());
    if (hasSave && gameStateService->LocalMetaExists(Username())) return true;
    if (!hasSave) return gameStateService->Save(GameStateModel(), Username());
    const auto save = LoadLocalSave(*gameStateService, Username());
    return save && gameStateService->SaveMeta(*save, Username());
}

void HandleSyncCommand::OnUploaded(bool success, DateTime time) {
    if (!success) return syncFailedEvent->Dispatch();
    status->NoteAgreement(time);
    agreedEvent->Dispatch();
}

void HandleFailedSyncCommand::Execute() {
    if (!*retry) return DisableCloudSync();
    // Only a failed transfer is repeated directly. After a failed check the direction is not
    // known, so the check itself starts over with its count of tries at zero.
    if (!status->CheckSyncFailed) return handleSyncSignal->Dispatch(status->UseCloudSave);
    status->CheckSyncFailed = false;
    status->CheckSyncTries = 0;
    retryCheckEvent->Dispatch();
}

void HandleFailedSyncCommand::DisableCloudSync() {
    // If the save cannot be read the switch is not stored, but the sync state still ends and the
    // game can go on.
    if (const auto save = LoadLocalSave(*gameStateService, Username())) {
        save->CloudSyncEnabled = false;
        // Turns the reminder back on, which either answer in the reminder popup had switched off.
        save->CloudSyncReminder = true;
        gameStateService->Save(*save, Username());
    }
    syncFinishedEvent->Dispatch();
}

void UploadGameSaveCommand::ExecuteOverTime(bool force) {
    const bool isEnabled = gameStateRef->Get()->CloudSyncEnabled;
    // Strictly more than the limit: after a sync at 10:00, an upload at 11:00 is still too early
    // and one at 11:01 is not.
    const bool passed = Clock::LocalNow() - status->LastSyncTime > MIN_TIME_BETWEEN_SYNC;
    if (BuildParameters::LogEnabled(BuildParameters::LogType::SyncService)) {
        Log::Info("UploadGameSaveCommand - enabled {}, syncing {}, time passed {}", isEnabled, status->CurrentlySyncing,
                  passed);
    }
    // `force` overrides only the time limit, not a disabled sync or an upload under way. Every way
    // out has to reach `Release`; here nothing was started, so it comes at once.
    if (!isEnabled || status->CurrentlySyncing || !(passed || force)) return Release();
    status->CurrentlySyncing = true;
    UploadGame({this, &UploadGameSaveCommand::OnUploaded});
}

void UploadGameSaveCommand::OnUploaded(bool success, DateTime time) {
    status->CurrentlySyncing = false;
    GameStateModel& gameState = *gameStateRef->Get();
    if (success) {
        status->NoteAgreement(time);
        // Set before the save below, so that the file on disk bears the time of the cloud's copy.
        gameState.lastSaveTime = DateTimeHelper::ToUnixTime(time);
    }
    // The game is saved after a failed upload too, then with its old time. The command is released
    // only once this is done.
    gameStateService->Save(gameState, Username());
    Release();
}

}  // namespace wf
