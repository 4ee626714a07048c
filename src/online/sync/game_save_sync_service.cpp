/*
 * Moves packed save files, and separately their summary, between a local folder and the cloud. The
 * request methods start coroutines on one shared runner, which report through a callback. A
 * transfer first asks the backend for an address and then sends or fetches the blob there; an
 * upload ends with a further request that marks it as done and returns the cloud's new time.
 * Packing and unpacking apply the same limits, so both directions agree on what a pack may hold.
 */
#include "online/sync/game_save_sync_service.h"

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "gamedata/build/build_parameters.h"
#include "gamedata/save/save_pack.h"
#include "gamedata/save/user_files.h"
#include "online/backend/backend_info.h"
#include "online/backend/backend_request.h"
#include "online/sync/sync_status.h"

namespace wf {
namespace {

using namespace BackendInfo::ErrorCodes;

// In seconds. Small requests get one minute, while the blobs, which may be large, get four.
constexpr int REQ_TIMEOUT = 60;
constexpr int TIMESTAMP_TIMEOUT = 60;
constexpr int DOWNLOAD_TIMEOUT = 240;
constexpr int UPLOAD_TIMEOUT = 240;
// These names are part of the request address, so a changed one would no longer find what is
// already stored under it.
constexpr const char* CLOUD_SAVE_ID = "GameSaveSyncServicePackFile";
constexpr const char* CLOUD_META_ID = "GameSaveSyncServiceMetaFile";

/// The portal takes no larger blob, and the game's own packs hold a save, a few libraries and two pictures for each
/// painted wall.
const SavePack::Limits kPackLimits{.MaxBytes = 256 << 20,
                                   .MaxEntries = 4096,
                                   .Folders = {{UserFiles::GAMESAVE_FOLDER, UserFiles::MAX_SAVE_BYTES},
                                               {UserFiles::TEXTURE_FOLDER, UserFiles::MAX_PICTURE_BYTES}}};

// Looks at the direct parent only. A file one folder deeper than a listed folder matches nothing,
// gets no limit and so cannot be packed.
std::optional<std::uintmax_t> LimitOf(const Path& file) {
    for (const auto& [folder, limit] : kPackLimits.Folders) {
        if (file.parent_path() == folder) return limit;
    }
    return std::nullopt;
}

// The answer to a download's address request. It brings the time along with the address, so no
// separate timestamp request is needed.
struct DownloadUrlModel {
    std::string timestamp;
    std::string downloadUrl;

    void Describe(Fields& f) {
        f("timestamp", timestamp);
        f("downloadUrl", downloadUrl);
    }
};

// Callers format their text before this switch is looked at, so a line costs that work even when
// it is not logged.
void Trace(std::string_view line) {
    if (BuildParameters::LogEnabled(BuildParameters::LogType::SyncService)) Log::Info("GameSaveSyncService - {}", line);
}

// Whole kilobytes, rounded down: 1500 bytes are shown as 1 kB. The time runs from before the
// address request, so it covers more than the blob's own transfer.
void TraceTransfer(std::string_view what, const std::string& cloudId, size_t bytes, double startTime) {
    Trace(fmt::format("{} {}: {} kB in {:.2f} s", what, cloudId, bytes / 1024, Time::RealTime() - startTime));
}

// One address serves four purposes by method: Get asks where to download, Put where to upload,
// Post marks an upload as done and Delete removes the file.
HttpRequest CloudFileRequest(HttpMethod method, const std::string& cloudId, std::string body = {}) {
    return {.Method = method,
            .Url = BackendInfo::GameSaveCall() + "/cloud/" + cloudId,
            .Body = std::move(body),
            .TimeoutSeconds = REQ_TIMEOUT};
}

/// The address is signed, so it needs no token and must not be logged. `Http` refuses any that is not http(s).
HttpRequest BlobRequest(HttpMethod method, std::string url, int timeout, std::string body = {}) {
    // Azure Blob Storage requires this header on the put that creates a block blob. The get
    // carries it too, as both are built here.
    return {.Method = method,
            .Url = std::move(url),
            .Headers = {{"x-ms-blob-type", "BlockBlob"}},
            .Body = std::move(body),
            .TimeoutSeconds = timeout};
}

/// The portal's own word that there is no such file. Taking some other server's page for it would invite an upload.
bool IsMissing(const BackendRequest& request) {
    return request.Response().Status == NOT_FOUND && !request.IsHtmlPage();
}

/// Writes the error block when it did not.
bool Succeeded(const BackendRequest& request, std::string_view context) {
    // The status alone is not enough, since a server in between may answer with a page of its own
    // under a success status.
    const bool success = request.Response().Status == SUCCEED && !request.IsHtmlPage();
    if (!success) request.LogError(context);
    return success;
}

/// Saves are stamped by the local wall clock, so the portal's times are brought to that.
std::optional<DateTime> ParseTimestamp(std::string_view text, std::string_view context) {
    if (const auto time = ParseAs<IsoTime>(text)) return Clock::ToLocal(time->Utc);
    Trace(fmt::format("{} - invalid timestamp: {}", context, text));
    return std::nullopt;
}

void ReportTimestamp(const BackendRequest& request, std::string_view context, SyncCallback& onDone) {
    // An unreadable time becomes a failure. Success with kNoTime is kept for a file that does not
    // exist, and the caller would act on that.
    const auto time = Succeeded(request, context) ? ParseTimestamp(request.Response().Body, context) : std::nullopt;
    onDone.Fire(time.has_value(), time.value_or(kNoTime));
}

/// A tester's switch of the debug panel stands for a cloud that does not answer.
constexpr float kDebugFailureSeconds = 1;

Routine GetTimestamp(SyncCallback onDone) {
    if (GameSaveSyncService::FailureSwitches().FailCheckSync) {
        co_await WaitForSeconds(kDebugFailureSeconds);
        co_return onDone.Fire(false, kNoTime);
    }
    BackendRequest request(
        {.Url = BackendInfo::GameSaveTimestampCall() + "/" + CLOUD_SAVE_ID, .TimeoutSeconds = TIMESTAMP_TIMEOUT});
    co_await request.SendAuthorized();
    // No cloud save is a valid answer, not an error, so it is reported as success without a time.
    if (IsMissing(request)) co_return onDone.Fire(true, kNoTime);
    ReportTimestamp(request, "GetCloudSaveTimestamp", onDone);
}

// Takes its parameters by value: the coroutine outlives the call that started it, and references
// would dangle after the first wait.
Routine Download(std::string cloudId, Path baseFolder, SyncCallback onDone) {
    if (GameSaveSyncService::FailureSwitches().FailSync) {
        co_await WaitForSeconds(kDebugFailureSeconds);
        co_return onDone.Fire(false, kNoTime);
    }
    const double startTime = Time::RealTime();
    BackendRequest address(CloudFileRequest(HttpMethod::Get, cloudId));
    co_await address.SendAuthorized();
    // Success here means that there was nothing to fetch, so nothing has been written to
    // baseFolder.
    if (IsMissing(address)) co_return onDone.Fire(true, kNoTime);
    const auto source = Succeeded(address, "GetDownloadUrl") ? address.Read<DownloadUrlModel>() : std::nullopt;
    // Read before the blob is requested, so a bad timestamp ends the routine without a long
    // download.
    const auto time = source ? ParseTimestamp(source->timestamp, "GetDownloadUrl") : std::nullopt;
    if (!time) co_return onDone.Fire(false, kNoTime);

    // Only the status judges a blob: a save may well contain what would give away an HTML page.
    BackendRequest blob(BlobRequest(HttpMethod::Get, source->downloadUrl, DOWNLOAD_TIMEOUT));
    co_await blob.Send();
    if (blob.Response().Status != SUCCEED) co_return onDone.Fire(false, *time);
    TraceTransfer("Downloaded", cloudId, blob.Response().Body.size(), startTime);
    // The time comes from the address request, while success depends on the whole pack having been
    // written.
    onDone.Fire(GameSaveSyncService::UnpackLocalSave(baseFolder, blob.Response().Body), *time);
}

Routine Upload(std::string cloudId, Path baseFolder, std::vector<Path> files, SyncCallback onDone) {
    if (GameSaveSyncService::FailureSwitches().FailSync) {
        co_await WaitForSeconds(kDebugFailureSeconds);
        co_return onDone.Fire(false, kNoTime);
    }
    const double startTime = Time::RealTime();
    BackendRequest address(CloudFileRequest(HttpMethod::Put, cloudId, std::string(1, '\0')));
    co_await address.SendAuthorized();
    if (!Succeeded(address, "GetUploadUrl")) co_return onDone.Fire(false, kNoTime);
    // Packed only once there is an address, so a refused request costs no reading. The pack holds
    // the files as they are at this moment.
    std::optional<std::string> pack = GameSaveSyncService::PackLocalSave(baseFolder, files);
    if (!pack) co_return onDone.Fire(false, kNoTime);

    // Taken now, because the pack is moved into the request on the next line and its size is
    // needed for the trace.
    const size_t size = pack->size();
    // For an upload the answer's whole body is the address, unlike the model that a download gets.
    BackendRequest blob(BlobRequest(HttpMethod::Put, address.Response().Body, UPLOAD_TIMEOUT, std::move(*pack)));
    co_await blob.Send();
    if (blob.Response().Status != CREATED) co_return onDone.Fire(false, kNoTime);
    TraceTransfer("Uploaded", cloudId, size, startTime);

    // The blob alone does not complete an upload. If this last request fails, the caller hears of
    // a failure although the data has arrived.
    BackendRequest commit(CloudFileRequest(HttpMethod::Post, cloudId));
    co_await commit.SendAuthorized();
    ReportTimestamp(commit, "MarkUploadDone", onDone);
}

Routine Discard(Callback<bool> onDone) {
    static constexpr const char* kCloudIds[] = {CLOUD_SAVE_ID, CLOUD_META_ID};
    bool success = true;
    for (const char* cloudId : kCloudIds) {
        HttpRequest deletion = CloudFileRequest(HttpMethod::Delete, cloudId);
        deletion.Headers.emplace_back("Content-Type", "application/json");
        BackendRequest request(std::move(deletion));
        co_await request.SendAuthorized();
        // Succeeded stands first so that it runs, and logs, even after an earlier failure; the
        // other way round, && would skip it. If the save fails and the summary succeeds, the
        // result is still false, and both deletions have been tried.
        success = Succeeded(request, "DiscardCloudSave") && success;
    }
    onDone.Fire(success);
}

}  // namespace

void GameSaveSyncService::DownloadCloudSave(const Path& baseFolder, SyncCallback onDone) {
    Routines::Start(runner, Download(CLOUD_SAVE_ID, baseFolder, onDone));
}

void GameSaveSyncService::DownloadCloudMeta(const Path& baseFolder, SyncCallback onDone) {
    Routines::Start(runner, Download(CLOUD_META_ID, baseFolder, onDone));
}

void GameSaveSyncService::UploadLocalSave(const Path& baseFolder, std::vector<Path> files, SyncCallback onDone) {
    Routines::Start(runner, Upload(CLOUD_SAVE_ID, baseFolder, std::move(files), onDone));
}

void GameSaveSyncService::UploadLocalMeta(const Path& baseFolder, const Path& file, SyncCallback onDone) {
    // The summary travels as a pack with a single entry, so it shares all of the save's code.
    Routines::Start(runner, Upload(CLOUD_META_ID, baseFolder, {file}, onDone));
}

void GameSaveSyncService::DiscardCloudSave(Callback<bool> onDone) {
    Routines::Start(runner, Discard(onDone));
}

void GameSaveSyncService::GetCloudSaveTimestamp(SyncCallback onDone) {
    Routines::Start(runner, GetTimestamp(onDone));
}

void GameSaveSyncService::StopAllProcesses() {
    // Checks, transfers and deletions all run on this runner, so they are stopped together.
    Routines::StopAll(runner);
}

// A missing file is skipped with a warning, while one that is not allowed or cannot be read gives
// up the whole pack. Of three files with the second missing, the pack holds two.
std::optional<std::string> GameSaveSyncService::PackLocalSave(const Path& baseFolder, const std::vector<Path>& files) {
    std::string pack;
    for (const Path& file : files) {
        const Path path = baseFolder / file;
        if (!Files::Exists(path)) {
            Log::Warning("PackLocalSave: Cannot not find local save file: {}", path.string());
            continue;
        }
        // What the other end would refuse is never sent, nor a link to something outside the data folder.
        std::error_code error;
        const auto limit = LimitOf(file);
        const auto data = limit ? Files::Read(path, *limit, error) : std::nullopt;
        // Stores the path relative to baseFolder, so the pack can be unpacked into a different
        // folder.
        if (!data || !SavePack::Append(pack, {file.native(), *data})) {
            Log::Error("PackLocalSave: Can't read {}: {}", path.string(),
                       limit ? error.message() : "it is not a file that a pack may hold");
            return std::nullopt;
        }
    }
    // Added to every finished pack, even one without entries.
    pack += SavePack::kEndMark;
    return pack;
}

// One shared set of switches, static so that the free coroutines above can read it without a
// service object.
SyncFailureSwitches& GameSaveSyncService::FailureSwitches() {
    return Global<SyncFailureSwitches>();
}

bool GameSaveSyncService::UnpackLocalSave(const Path& baseFolder, std::string_view pack) {
    std::string fault;
    // The whole pack is judged before the first write, so a refused one leaves the folder
    // untouched.
    const auto entries = SavePack::Judge(pack, kPackLimits, fault);
    if (!entries) {
        Log::Warning("UnpackLocalSave: The pack is refused: {}", fault);
        return false;
    }
    // Lists only files that this call has fully written, so that a later failure can remove them.
    std::vector<Path> written;
    for (const SavePack::PlacedEntry& entry : *entries) {
        const Path path = baseFolder / entry.File;
        std::error_code error = Files::CreateFolder(path.parent_path());
        if (!error) error = Files::WriteAtomically(path, entry.Data);
        if (!error) {
            written.push_back(path);
            continue;
        }
        Log::Warning("UnpackLocalSave: Cannot not write local save file: {}\r\nException: {}", path.string(),
                     error.message());
        // Half a pack must not pass for a whole one.
        for (const Path& file : written) Files::Remove(file);
        return false;
    }
    return true;
}

}  // namespace wf
