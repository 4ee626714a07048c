#pragma once

#include "social/sharedwalls/shared_wall_service.h"

namespace wf {

/// The wall sessions on the portal. Each operation sends one request on the shared runner and keeps nothing. 400 stands
/// for no answer worth reading (no token, no network, a page, a 200 that cannot be read); any other status is passed
/// on.
class OnlineSharedWallService : public ISharedWallService {
public:
    static constexpr int TIMEOUT = 30;
    static constexpr int64_t kNoAnswer = 400;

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
