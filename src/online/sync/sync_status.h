#pragma once

#include "engine/core/clock.h"
#include "gamedata/save/game_state_model.h"

namespace wf {

/// The smallest date, which stands for no time at all.
inline constexpr DateTime kNoTime{std::chrono::local_days{std::chrono::year{1} / 1 / 1}};

/// What the last check found and the last transfer did. Times are on the local wall clock.
struct SyncGameSaveStatus {
    bool ManualSync = false;         ///< Asked for in the pause menu.
    bool AnnounceAgreement = false;  ///< This sync was asked for, so its success is told.
    bool CloudSyncEnabled = false;
    bool ShowCloudReminder = false;
    bool CurrentlySyncing = false;  ///< The upload on logout is running.
    bool HasLocalSave = false;      ///< The saved game is more than a new one.
    bool HasCloudSave = false;
    bool CloudIsNewer = false;
    bool Conflict = false;
    bool NoSyncNeeded = false;
    DateTime LastSyncTime = kNoTime;  ///< Of the last agreement with the cloud.
    DateTime CloudTimeStamp = kNoTime;
    DateTime LocalTimeStamp = kNoTime;
    bool UseCloudSave = false;  ///< The current or last transfer is a download.
    bool CheckSyncFailed = false;
    int CheckSyncTries = 0;
    GameStateMetaModel CloudMeta;
    GameStateMetaModel LocalMeta;

    /// After a transfer, both saves are the one that the portal stamped with `time`.
    void NoteAgreement(DateTime time) { LastSyncTime = CloudTimeStamp = LocalTimeStamp = time; }
};

/// As players see it in every language: "2024-05-17 - 09:30:00".
std::string FormatSyncTime(DateTime time);

}  // namespace wf
