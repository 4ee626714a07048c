#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/clock.h"
#include "engine/core/files.h"

namespace wf {

/// Whether it worked, and the cloud file's time on the local wall clock: `kNoTime` when there is no such file.
using SyncCallback = Callback<bool, DateTime>;

/// Moves the account's two cloud files: the save pack, and the meta pack that sums it up. It knows nothing of what they
/// hold. File names are relative to `baseFolder`. Every operation returns at once and calls back in a later frame.
class IGameSaveSyncService {
public:
    virtual ~IGameSaveSyncService() = default;

    /// A cloud file that does not exist is a success with nothing written. A pack is judged whole before any of it is
    /// written, and a failure leaves nothing of it.
    virtual void DownloadCloudSave(const Path& baseFolder, SyncCallback onDone) = 0;
    virtual void DownloadCloudMeta(const Path& baseFolder, SyncCallback onDone) = 0;
    virtual void UploadLocalSave(const Path& baseFolder, std::vector<Path> files, SyncCallback onDone) = 0;
    virtual void UploadLocalMeta(const Path& baseFolder, const Path& file, SyncCallback onDone) = 0;
    virtual void DiscardCloudSave(Callback<bool> onDone) = 0;
    virtual void GetCloudSaveTimestamp(SyncCallback onDone) = 0;

    /// Abandons every operation under way. None of them calls back.
    virtual void StopAllProcesses() = 0;
};

/// Testers' switches for a cloud that does not answer: the debug panel sets them. In memory only.
struct SyncFailureSwitches {
    bool FailCheckSync = false;
    bool FailSync = false;
};

class GameSaveSyncService : public IGameSaveSyncService {
public:
    void DownloadCloudSave(const Path& baseFolder, SyncCallback onDone) override;
    void DownloadCloudMeta(const Path& baseFolder, SyncCallback onDone) override;
    void UploadLocalSave(const Path& baseFolder, std::vector<Path> files, SyncCallback onDone) override;
    void UploadLocalMeta(const Path& baseFolder, const Path& file, SyncCallback onDone) override;
    void DiscardCloudSave(Callback<bool> onDone) override;
    void GetCloudSaveTimestamp(SyncCallback onDone) override;
    void StopAllProcesses() override;

    /// Leaves out a file that is missing. None when one is there but cannot be read, or would be refused at the other
    /// end.
    static std::optional<std::string> PackLocalSave(const Path& baseFolder, const std::vector<Path>& files);
    /// True when every entry was written, making their folders. A pack that is damaged or holds what the game's packs
    /// never hold writes nothing, and one that cannot be written whole leaves nothing.
    static bool UnpackLocalSave(const Path& baseFolder, std::string_view pack);

    /// Read by every operation as it starts.
    static SyncFailureSwitches& FailureSwitches();

private:
    /// Hosts the transfers, so that they can be stopped apart from the game's other routines.
    struct GameSyncCoroutineHelper : Owner {};

    GameSyncCoroutineHelper runner;
};

}  // namespace wf
