/*
 * Stores two save files per user in steps. BeginUpload makes a row in "uploads" and hands out a
 * signed address, WriteBlob fills that row, and CommitUpload moves it to "saves", from which the
 * downloads read. The API routes identify the user by token; the blob routes rely on the signed
 * address alone, which ties a method, a blob and an expiry together.
 */
#include "portal/cloud_saves.h"

#include <fmt/format.h>

#include <algorithm>

#include "portal/database.h"
#include "portal/json.h"

namespace wf::portal {
namespace {

constexpr std::int64_t kAddressSeconds = 10 * 60;
constexpr const char* kCloudPath = "/api/gamesave/cloud/";
constexpr const char* kBlobPath = "/blob/";

// "/blob/abc" gives "abc". Without a slash, rfind returns npos, and adding 1 wraps it to 0, so the
// whole path is returned.
std::string LastSegment(const Request& request) {
    return request.Path.substr(request.Path.rfind('/') + 1);
}

Refusal NoSuchSave() {
    return {kNotFound, "no such save"};
}

}  // namespace

CloudSaves::CloudSaves(Database& database, const Settings& settings, const Tokens& tokens, Router& router)
    : database(database), settings(settings), tokens(tokens), signer(database, "blob") {
    router.Add("GET", "/api/gamesave/timestamp/", std::bind_front(&CloudSaves::Timestamp, this));
    router.Add("GET", kCloudPath, std::bind_front(&CloudSaves::BeginDownload, this));
    router.Add("PUT", kCloudPath, std::bind_front(&CloudSaves::BeginUpload, this));
    router.Add("POST", kCloudPath, std::bind_front(&CloudSaves::CommitUpload, this));
    router.Add("DELETE", kCloudPath, std::bind_front(&CloudSaves::Delete, this));
    router.Add("GET", kBlobPath, std::bind_front(&CloudSaves::ReadBlob, this));
    router.Add("PUT", kBlobPath, std::bind_front(&CloudSaves::WriteBlob, this), kMaxBodyBytes);
}

Reply CloudSaves::Timestamp(const Request& request) const {
    const auto version = Committed(FileOf(request));
    if (!version) throw NoSuchSave();
    return {kOk, IsoTimeText(version->CommittedAt)};
}

Reply CloudSaves::BeginDownload(const Request& request) const {
    const auto version = Committed(FileOf(request));
    if (!version) throw NoSuchSave();
    return JsonReply({{"timestamp", IsoTimeText(version->CommittedAt)},
                      {"downloadUrl", BlobAddress(request, "GET", version->BlobId)}});
}

Reply CloudSaves::BeginUpload(const Request& request) {
    const File file = FileOf(request);
    const std::string blobId = RandomId();
    // The NULL stands for bytes that have not arrived yet; CommitUpload passes over such a row.
    database.Execute("INSERT OR REPLACE INTO uploads VALUES (?, ?, ?, NULL)", file.UserId, file.Name, blobId);
    return {kOk, BlobAddress(request, "PUT", blobId)};
}

Reply CloudSaves::CommitUpload(const Request& request) {
    const File file = FileOf(request);
    // Opened before the earlier version is read, so no other commit can slip in between choosing
    // the time and storing it.
    Transaction transaction(database);
    // Devices tell versions apart by their time alone, so two commits in one second must still differ.
    const auto previous = Committed(file);
    // This also holds when the clock steps back: with a previous time of 1000 and a clock at 990,
    // the result is 1001. A first save simply takes the current time.
    const std::int64_t time = std::max(settings.Now(), previous ? previous->CommittedAt + 1 : 0);
    // An empty file can be committed too, because WriteBlob stores it as a blob of length zero,
    // which is not NULL.
    const int moved = database.Execute(
        "INSERT OR REPLACE INTO saves SELECT user_id, file, blob_id, ?, data FROM uploads "
        "WHERE user_id = ? AND file = ? AND data IS NOT NULL",
        time, file.UserId, file.Name);
    // Throwing here skips the Commit, so the transaction rolls back.
    if (moved == 0) throw Refusal(kConflict, "nothing was uploaded");
    database.Execute("DELETE FROM uploads WHERE user_id = ? AND file = ?", file.UserId, file.Name);
    transaction.Commit();
    return {kOk, IsoTimeText(time)};
}

Reply CloudSaves::Delete(const Request& request) {
    const File file = FileOf(request);
    database.Execute("DELETE FROM uploads WHERE user_id = ? AND file = ?", file.UserId, file.Name);
    // Only a committed save counts for the reply: if there was just a pending upload, it is
    // removed and the reply is still 404.
    if (database.Execute("DELETE FROM saves WHERE user_id = ? AND file = ?", file.UserId, file.Name) == 0) {
        throw NoSuchSave();
    }
    return BoolReply(true);
}

Reply CloudSaves::ReadBlob(const Request& request) const {
    // Looks in "saves" only, so bytes that were uploaded but not committed cannot be read.
    Rows blob = database.Query("SELECT data FROM saves WHERE blob_id = ?", GrantedBlob(request));
    if (!blob.Next()) throw NoSuchSave();
    return {kOk, blob.Text(0), "application/octet-stream"};
}

Reply CloudSaves::WriteBlob(const Request& request) {
    const std::string blobId = GrantedBlob(request);
    if (request.BlobType != "BlockBlob") throw Refusal(kBadRequest, "x-ms-blob-type must be BlockBlob");
    // Bytes keeps the data a blob instead of text. A repeated PUT overwrites the pending data, but
    // once the commit has removed the row, the same address matches nothing and the committed file
    // stays untouched.
    if (database.Execute("UPDATE uploads SET data = ? WHERE blob_id = ?", Bytes{request.Body}, blobId) == 0) {
        throw Refusal(kNotFound, "no such upload");
    }
    return {kCreated, ""};
}

// Authenticates first, as braced initializers run from left to right, and then admits just two
// names, so a user cannot store files under others.
CloudSaves::File CloudSaves::FileOf(const Request& request) const {
    File file{tokens.Authenticate(request), LastSegment(request)};
    if (file.Name != "GameSaveSyncServicePackFile" && file.Name != "GameSaveSyncServiceMetaFile") throw NoSuchSave();
    return file;
}

std::optional<CloudSaves::Version> CloudSaves::Committed(const File& file) const {
    Rows row = database.Query("SELECT blob_id, committed_at FROM saves WHERE user_id = ? AND file = ?", file.UserId,
                              file.Name);
    if (!row.Next()) return std::nullopt;
    return Version{row.Text(0), row.Integer(1)};
}

std::string CloudSaves::BlobAddress(const Request& request, std::string_view method, const std::string& blobId) const {
    // With the clock at 1000 the address carries expires=1600, and GrantedBlob refuses it from
    // 1600 on.
    const std::int64_t expiry = settings.Now() + kAddressSeconds;
    return fmt::format("{}{}{}?expires={}&signature={}", request.Origin, kBlobPath, blobId, expiry,
                       Signature(method, blobId, expiry));
}

std::string CloudSaves::GrantedBlob(const Request& request) const {
    const Form query(request.Query);
    const std::string blobId = LastSegment(request);
    const std::int64_t expiry = ParseInteger(query.Require("expires"));
    // The signature is computed anew from the request's own method, path and expiry, so changing
    // one of them breaks the match: an address made for GET does not work for PUT.
    if (!SameSecret(query.Require("signature"), Signature(request.Method, blobId, expiry)) ||
        settings.Now() >= expiry) {
        throw Refusal(kForbidden, "the address is not valid");
    }
    return blobId;
}

std::string CloudSaves::Signature(std::string_view method, const std::string& blobId, std::int64_t expiry) const {
    // The line breaks keep the three parts from running into each other. The URL-safe alphabet
    // matters because BlobAddress does not escape the result, and Form would read a plus sign as a
    // space.
    return ToBase64Url(signer.Sign(fmt::format("{}\n{}\n{}", method, expiry, blobId)));
}

}  // namespace wf::portal
