#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wf {

class Fields;

/// What the player last knew of one wall's session.
struct WallIdMap {
    std::string WallObjectId;
    std::string WallSessionId;
    bool IsWallLocked = false;
    int CurrentUserCount = 0;
    int64_t LockTime = 0;  ///< Seconds since 1970.

    void Describe(Fields& f);
};

/// For a wall or a session without an entry the setters do nothing, and the getters give "", false, 0 or `kNoLockTime`.
struct SharedWallModel {
    static constexpr int64_t kNoLockTime = -1;

    std::vector<WallIdMap> SharedWallIds;
    std::optional<std::string> LockedSessionId;  ///< Absent or empty while the player holds no lock.

    /// Adds the wall's entry if it has none.
    void SetSessionId(std::string_view objectId, std::string_view sessionId);
    bool HasSessionId(std::string_view objectId) const;
    std::string GetSessionId(std::string_view objectId) const;
    void DeleteSessionId(std::string_view objectId);

    bool GetWallLock(std::string_view objectId) const;
    void SetWallLock(std::string_view objectId, bool locked);
    int64_t GetWallLockTime(std::string_view objectId) const;
    /// `kNoLockTime` keeps the time that is stored.
    void SetWallLockTime(std::string_view objectId, bool locked, int64_t lockTime);
    int GetWallUserCount(std::string_view objectId) const;
    void SetWallUserCount(std::string_view objectId, int count);

    /// These change only the first wall of the session.
    void SetWallLockBySessionId(std::string_view sessionId, bool locked, int64_t lockTime);
    void SetWallUserCountBySessionId(std::string_view sessionId, int count);

    void SetLock(std::string_view sessionId) { LockedSessionId = sessionId; }
    void ClearLock() { LockedSessionId = ""; }

    void Describe(Fields& f);
};

}  // namespace wf
