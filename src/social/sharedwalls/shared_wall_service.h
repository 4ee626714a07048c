#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/callback.h"
#include "engine/core/clock.h"
#include "engine/core/fields.h"

namespace wf {

class Texture;

/// The portal's sessions of shared walls: who paints each wall now, how many have joined, and its picture. Every
/// operation calls back exactly once, with 200 for success; the values after the code mean something only then.
/// Callers must cope with a callback inside the call as well as one in a later frame.
class ISharedWallService {
public:
    virtual ~ISharedWallService() = default;

    virtual void IsWallLocked(const std::string& id, Callback<int64_t, bool, std::string, DateTime> onDone) = 0;
    virtual void Lock(const std::string& id, Callback<int64_t, bool> onDone) = 0;
    virtual void Unlock(const std::string& id, Callback<int64_t, bool, DateTime> onDone) = 0;
    virtual void Store(const std::string& id, std::shared_ptr<Texture> picture, Callback<int64_t> onDone) = 0;
    /// The high- and the low-resolution picture: two textures of the same pixels.
    virtual void Load(const std::string& id,
                      Callback<int64_t, std::shared_ptr<Texture>, std::shared_ptr<Texture>> onDone) = 0;
    virtual void GetUserCount(const std::string& id, Callback<int64_t, int> onDone) = 0;
    virtual void Connect(const std::string& id, Callback<int64_t, int, std::string> onDone) = 0;
    virtual void Disconnect(const std::string& id, Callback<int64_t, int, std::string> onDone) = 0;
    virtual void Delete(const std::string& id, Callback<int64_t> onDone) = 0;
    virtual void CreateNew(Callback<int64_t, std::string> onDone) = 0;
};

// The records that travel as JSON.
struct CreateWallData {
    bool result = false;
    std::string id;
    void Describe(Fields& f);
};

struct ConnectToWallData {
    bool result = false;
    std::string id;
    int userCount = 0;
    void Describe(Fields& f);
};

struct LockWallData {
    bool result = false;
    std::string id;
    void Describe(Fields& f);
};

struct UserCountWallData {
    std::string id;
    int userCount = 0;
    void Describe(Fields& f);
};

struct WallTextureData {
    std::string texture;  ///< A PNG file in Base64.
    std::string id;

    WallTextureData() = default;
    /// The picture's colours as a PNG file, without alpha.
    WallTextureData(std::string sessionId, const Texture& picture);
    void Describe(Fields& f);
};

namespace SharedWallWire {

/// The earliest moment a clock can read, for a lock time that is not a date.
DateTime EarliestDate();
/// A portal time as the device's local clock reads it: one with a zone mark is moved to the local zone, one without
/// is taken as it stands. `EarliestDate` for text that is not a date.
DateTime ParseLockTime(std::string_view text);

struct LockStatus {
    bool Locked = false;
    std::string LockUserId;
    DateTime LockTime{};
};
/// None unless every key is there and "lock" is a boolean, written as one or as text.
std::optional<LockStatus> ReadLockStatus(std::string_view body);
/// The same for an unlock, whose "result" must be a boolean too; its user id stays empty.
std::optional<LockStatus> ReadUnlock(std::string_view body);

/// Two textures of a PNG file in Base64; none for anything else, so that a wall never takes a broken picture.
std::optional<std::pair<std::shared_ptr<Texture>, std::shared_ptr<Texture>>> DecodeWallPicture(std::string_view base64);

}  // namespace SharedWallWire

}  // namespace wf
