/*
 * Answers the shared wall requests on the device, without a server. Pictures are kept through
 * PersistentTextureHelper, under a file name made from the session code, and the methods that
 * touch them check the code first. Each callback fires before its method returns, so callers must
 * be ready for the answer during the call. Locks, connections and users are not recorded: their
 * answers are fixed. Results carry status numbers in the manner of HTTP, with 200 for success.
 */
#include "social/sharedwalls/local_shared_wall_service.h"

#include <random>

#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "gamedata/save/persistent_texture_helper.h"

namespace wf {
namespace {

// Given for a malformed code, a missing picture or a store that failed.
constexpr int64_t kRefused = 400;
// The code is well formed, but no picture could be loaded for it.
constexpr int64_t kMissing = 404;

void Note(std::string_view operation, std::string_view id) {
    Log::Info("LocalSharedWallService.{}({})", operation, id);
}

std::string FileOf(std::string_view id) {
    return std::string(LocalSharedWallService::kFilePrefix) + std::string(id);
}

}  // namespace

// Lets only capital letters and digits through, so a path separator or a dot never reaches the
// file name. Lower case is refused, not converted; a code shorter than the full length passes.
bool LocalSharedWallService::IsSessionCode(std::string_view id) {
    if (id.empty() || id.size() > kCodeLength) return false;
    return std::all_of(id.begin(), id.end(), [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
}

std::string LocalSharedWallService::NewSessionCode() {
    static std::mt19937 random{std::random_device{}()};
    // Both ends of the distribution are included, hence the size less one. The letters must be
    // among those IsSessionCode accepts, or the new codes would be refused by Store and Load.
    std::uniform_int_distribution<size_t> letter(0, kCodeLetters.size() - 1);
    std::string code;
    for (size_t i = 0; i < kCodeLength; ++i) code += kCodeLetters[letter(random)];
    return code;
}

void LocalSharedWallService::IsWallLocked(const std::string& id,
                                          Callback<int64_t, bool, std::string, DateTime> onDone) {
    Note("IsWallLocked", id);
    // The wall is free whatever was asked before, and the time given lies a day in the past.
    onDone.Fire(200, false, "", Clock::LocalNow() - std::chrono::days(1));
}

// Keeps nothing: a later IsWallLocked still answers false.
void LocalSharedWallService::Lock(const std::string& id, Callback<int64_t, bool> onDone) {
    Note("Lock", id);
    onDone.Fire(200, true);
}

void LocalSharedWallService::Unlock(const std::string& id, Callback<int64_t, bool, DateTime> onDone) {
    Note("Unlock", id);
    onDone.Fire(200, false, Clock::LocalNow());
}

void LocalSharedWallService::Store(const std::string& id, std::shared_ptr<Texture> picture, Callback<int64_t> onDone) {
    Note("Store", id);
    // The picture is tested here because the next line dereferences it.
    if (!IsSessionCode(id) || !picture) return onDone.Fire(kRefused);
    onDone.Fire(PersistentTextureHelper::StoreTexture2D(picture->GetPicture(), FileOf(id)) ? 200 : kRefused);
}

void LocalSharedWallService::Load(const std::string& id,
                                  Callback<int64_t, std::shared_ptr<Texture>, std::shared_ptr<Texture>> onDone) {
    Note("Load", id);
    if (!IsSessionCode(id)) return onDone.Fire(kRefused, nullptr, nullptr);
    std::optional<Picture> picture = PersistentTextureHelper::LoadTexture2D(FileOf(id));
    if (!picture) return onDone.Fire(kMissing, nullptr, nullptr);
    // Two separate textures are made from the one picture, so the two results are not the same
    // object.
    onDone.Fire(200, std::make_shared<Texture>(*picture), std::make_shared<Texture>(*picture));
}

void LocalSharedWallService::GetUserCount(const std::string& id, Callback<int64_t, int> onDone) {
    // The count is 1 even when the code is refused, so the status has to be read first.
    onDone.Fire(IsSessionCode(id) ? 200 : kRefused, 1);
}

void LocalSharedWallService::Connect(const std::string& id, Callback<int64_t, int, std::string> onDone) {
    Note("Connect", id);
    if (!IsSessionCode(id)) return onDone.Fire(kRefused, 0, "");
    // Reports one user and hands the code back, without asking whether a picture is stored for it.
    onDone.Fire(200, 1, id);
}

void LocalSharedWallService::Disconnect(const std::string& id, Callback<int64_t, int, std::string> onDone) {
    Note("Disconnect", id);
    if (!IsSessionCode(id)) return onDone.Fire(kRefused, 0, "");
    onDone.Fire(200, 0, id);
}

void LocalSharedWallService::Delete(const std::string& id, Callback<int64_t> onDone) {
    Note("Delete", id);
    if (!IsSessionCode(id)) return onDone.Fire(kRefused);
    // The result is not looked at, so deleting a code that has no picture succeeds as well.
    PersistentTextureHelper::DeleteTexture2D(FileOf(id));
    onDone.Fire(200);
}

void LocalSharedWallService::CreateNew(Callback<int64_t, std::string> onDone) {
    Log::Info("LocalSharedWallService.CreateNew()");
    // Only the code is made here; its file is first written by Store.
    onDone.Fire(200, NewSessionCode());
}

}  // namespace wf
