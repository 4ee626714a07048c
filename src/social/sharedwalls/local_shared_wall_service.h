#pragma once

#include "social/sharedwalls/shared_wall_service.h"

namespace wf {

/// Wall sessions on this device alone, for builds without a portal: every lock is free, and a session's picture is a
/// file of its own. It calls back before it returns. A code other than a session code is refused with 400 and touches
/// no file; a session without a picture file answers 404.
class LocalSharedWallService : public ISharedWallService {
public:
    static constexpr std::string_view kFilePrefix = "LocalSharedWalls_";
    /// Z is left out, as the codes have always been.
    static constexpr std::string_view kCodeLetters = "ABCDEFGHIJKLMNOPQRSTUVWXY";
    static constexpr size_t kCodeLength = 4;

    /// Up to four capitals or digits: what a code of this service or of the portal is made of.
    static bool IsSessionCode(std::string_view id);
    static std::string NewSessionCode();

    void IsWallLocked(const std::string& id, Callback<int64_t, bool, std::string, DateTime> onDone) override;
    void Lock(const std::string& id, Callback<int64_t, bool> onDone) override;
    void Unlock(const std::string& id, Callback<int64_t, bool, DateTime> onDone) override;
    void Store(const std::string& id, std::shared_ptr<Texture> picture, Callback<int64_t> onDone) override;
    void Load(const std::string& id,
              Callback<int64_t, std::shared_ptr<Texture>, std::shared_ptr<Texture>> onDone) override;
    void GetUserCount(const std::string& id, Callback<int64_t, int> onDone) override;
    void Connect(const std::string& id, Callback<int64_t, int, std::string> onDone) override;
    void Disconnect(const std::string& id, Callback<int64_t, int, std::string> onDone) override;
    void Delete(const std::string& id, Callback<int64_t> onDone) override;
    void CreateNew(Callback<int64_t, std::string> onDone) override;
};

}  // namespace wf
