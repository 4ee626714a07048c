/*
 * Remembers a session, lock and user count for each wall, plus the session that the player has
 * locked. Entries are found by wall or by session, and SetSessionId alone adds them, so it has to
 * come before the setters for a wall can take effect. LockedSessionId stands apart from the
 * entries: changing or deleting one leaves it as it was.
 */
#include "gamedata/records/shared_wall_model.h"

#include "engine/core/fields.h"
#include "framework/helpers/find.h"

namespace wf {
namespace {

// The members that the searches compare, by wall or by session.
constexpr auto kByWall = &WallIdMap::WallObjectId;
constexpr auto kBySession = &WallIdMap::WallSessionId;

}  // namespace

void WallIdMap::Describe(Fields& f) {
    f("WallObjectId", WallObjectId);
    f("WallSessionId", WallSessionId);
    f("IsWallLocked", IsWallLocked);
    f("CurrentUserCount", CurrentUserCount);
    f("LockTime", LockTime);
}

void SharedWallModel::Describe(Fields& f) {
    f("SharedWallIds", SharedWallIds);
    f("LockedSessionId", LockedSessionId);
}

void SharedWallModel::SetSessionId(std::string_view objectId, std::string_view sessionId) {
    // Copied first: it may point into an entry that adding moves.
    std::string session(sessionId);
    // A wall that already has an entry gets only a new session id; its lock, lock time and user
    // count stay.
    FindOrAddBy(SharedWallIds, kByWall, objectId).WallSessionId = std::move(session);
}

// Tells that the wall has an entry, even if the id in it is empty.
bool SharedWallModel::HasSessionId(std::string_view objectId) const {
    return FindBy(SharedWallIds, kByWall, objectId) != nullptr;
}

std::string SharedWallModel::GetSessionId(std::string_view objectId) const {
    const WallIdMap* wall = FindBy(SharedWallIds, kByWall, objectId);
    return wall ? wall->WallSessionId : "";
}

void SharedWallModel::DeleteSessionId(std::string_view objectId) {
    const auto wall = std::ranges::find(SharedWallIds, objectId, kByWall);
    if (wall != SharedWallIds.end()) SharedWallIds.erase(wall);
}

bool SharedWallModel::GetWallLock(std::string_view objectId) const {
    const WallIdMap* wall = FindBy(SharedWallIds, kByWall, objectId);
    return wall && wall->IsWallLocked;
}

// Passing kNoLockTime leaves the stored time untouched, so an unlocked wall still knows when it
// was last locked.
void SharedWallModel::SetWallLock(std::string_view objectId, bool locked) {
    SetWallLockTime(objectId, locked, kNoLockTime);
}

int64_t SharedWallModel::GetWallLockTime(std::string_view objectId) const {
    const WallIdMap* wall = FindBy(SharedWallIds, kByWall, objectId);
    // An entry whose time was never set gives 0, a missing entry gives -1.
    return wall ? wall->LockTime : kNoLockTime;
}

void SharedWallModel::SetWallLockTime(std::string_view objectId, bool locked, int64_t lockTime) {
    WallIdMap* wall = FindBy(SharedWallIds, kByWall, objectId);
    if (!wall) return;
    // The time is replaced whether the wall is being locked or unlocked, as long as a real one is
    // given.
    if (lockTime != kNoLockTime) wall->LockTime = lockTime;
    wall->IsWallLocked = locked;
}

int SharedWallModel::GetWallUserCount(std::string_view objectId) const {
    const WallIdMap* wall = FindBy(SharedWallIds, kByWall, objectId);
    return wall ? wall->CurrentUserCount : 0;
}

void SharedWallModel::SetWallUserCount(std::string_view objectId, int count) {
    if (WallIdMap* wall = FindBy(SharedWallIds, kByWall, objectId)) wall->CurrentUserCount = count;
}

// Unlike SetWallLockTime, this stores lockTime as given, kNoLockTime included.
void SharedWallModel::SetWallLockBySessionId(std::string_view sessionId, bool locked, int64_t lockTime) {
    WallIdMap* wall = FindBy(SharedWallIds, kBySession, sessionId);
    if (!wall) return;
    wall->IsWallLocked = locked;
    wall->LockTime = lockTime;
}

void SharedWallModel::SetWallUserCountBySessionId(std::string_view sessionId, int count) {
    if (WallIdMap* wall = FindBy(SharedWallIds, kBySession, sessionId)) wall->CurrentUserCount = count;
}

}  // namespace wf
