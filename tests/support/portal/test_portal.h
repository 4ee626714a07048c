#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <vector>

#include "portal/portal.h"
#include "portal/server.h"

namespace wf {

/// The seed that the portal of `./run` plants: players with posts, featured photos, a billboard and photo hunts.
inline const std::filesystem::path kPortalSeed = WALLFLOWER_PORTAL_SEED;

/// What goes wrong with the requests whose "METHOD /path" contains `Matching`.
struct PortalFault {
    std::string Matching;
    /// Answers this in the portal's place.
    std::optional<portal::Reply> Reply;
    /// Changes the portal's own answer.
    std::function<void(portal::Reply&)> Tamper;
    /// Holds the request back first.
    std::chrono::milliseconds Delay{0};
};

/// The real portal on a real socket, with a stage in front of it that records requests and injects faults.
class TestPortal {
public:
    /// `seed` is a folder with a seed.json, planted at the first start; none when empty.
    explicit TestPortal(std::filesystem::path dataFolder, std::filesystem::path seed = {});
    ~TestPortal();

    /// Stays the same across `Stop` and `Start`.
    const std::string& Url() const { return url; }
    std::string EventHubToken() const { return backend->EventHubToken(url); }

    void Stop();
    /// Opens the data afresh, as a new process would.
    void Start();
    /// Planted by the starts that follow.
    void SetSeed(std::filesystem::path folder) { seed = std::move(folder); }
    /// Moves the portal's clock, and not the game's.
    void AdvanceClock(std::chrono::seconds time) { clockOffset += time.count(); }

    void Inject(PortalFault fault);
    /// Also lets the delayed requests go on.
    void ClearFaults();

    /// The requests so far whose "METHOD /path" contains the text.
    std::vector<portal::Request> Requests(std::string_view matching = "") const;

private:
    portal::Reply Answer(const portal::Request& request);
    PortalFault Admit(const portal::Request& request);

    std::filesystem::path dataFolder;
    std::filesystem::path seed;
    std::string url;
    int port = 0;
    std::atomic<std::int64_t> clockOffset = 0;

    mutable std::mutex mutex;
    std::condition_variable faultsCleared;
    std::vector<PortalFault> faults;
    std::vector<portal::Request> requests;

    std::optional<portal::Portal> backend;
    std::optional<portal::Server> server;
};

}  // namespace wf
