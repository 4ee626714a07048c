#include "portal/portal.h"

#include <fmt/format.h>

#include <mutex>

#include "portal/accounts.h"
#include "portal/catalogue.h"
#include "portal/cloud_saves.h"
#include "portal/database.h"
#include "portal/event_hub.h"
#include "portal/schema.h"

namespace wf::portal {
namespace {

Database OpenDatabase(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    Database database(folder / "portal.db");
    Migrate(database);
    return database;
}

}  // namespace

/// Each service adds its own routes as it is made.
struct Portal::Services {
    explicit Services(Settings settings) : settings(std::move(settings)) {}

    const Settings settings;
    std::mutex turn;
    Database database = OpenDatabase(settings.DataFolder);
    Router router;
    Tokens tokens{database, settings, router};
    Accounts accounts{database, settings, tokens, router};
    Catalogue catalogue{database, tokens, router};
    CloudSaves cloudSaves{database, settings, tokens, router};
    EventHub eventHub{database, settings, router};
};

Portal::Portal(Settings settings) : services(std::make_unique<Services>(std::move(settings))) {}

Portal::~Portal() = default;

Reply Portal::Handle(const Request& request) {
    // Answered out of turn, so that a large upload never makes the portal look unreachable.
    if (request.Method == "GET" && request.Path == "/reachability") return {kOk, "wallflower"};

    const std::scoped_lock lock(services->turn);
    try {
        return services->router.Dispatch(request);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "wallflower-portal: a request failed: {}\n", failure.what());
        return ErrorReply(kServerError, "internal failure");
    }
}

std::string Portal::EventHubToken(std::string_view origin) const {
    return services->eventHub.IssueToken(origin);
}

}  // namespace wf::portal
