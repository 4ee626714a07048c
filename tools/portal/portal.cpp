/*
 * Ties the services to one database and one router, and turns each request into a reply. Making a
 * Portal opens and migrates the data, builds the services, which add their routes, and then plants
 * the seed if a folder is set. Handle passes requests to the router one at a time under a single
 * mutex, except the reachability probe, which is answered before the lock.
 */
#include "portal/portal.h"

#include <fmt/format.h>

#include <mutex>

#include "portal/accounts.h"
#include "portal/catalogue.h"
#include "portal/cloud_saves.h"
#include "portal/database.h"
#include "portal/event_hub.h"
#include "portal/photo_feeds.h"
#include "portal/photo_hunts.h"
#include "portal/schema.h"
#include "portal/seeding.h"
#include "portal/wall_sessions.h"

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
    // The initialisers below read the member `settings`, not the parameter of the same name, which
    // has been moved from by then. Members are built in the order they are declared, so a service
    // must stand below everything it is given.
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
    Pictures pictures{settings.DataFolder / "pictures"};
    PhotoFeeds photoFeeds{database, settings, tokens, pictures, router};
    PhotoHunts photoHunts{database, tokens, router};
    WallSessions wallSessions{database, settings, tokens, pictures, router};
};

Portal::Portal(Settings settings) : services(std::make_unique<Services>(std::move(settings))) {
    if (services->settings.SeedFolder.empty()) return;
    try {
        PlantSeed(services->database, services->pictures, services->settings.SeedFolder, services->settings.Now());
    } catch (const std::exception& failure) {
        // A portal without its seed still serves; the next start tries again.
        fmt::print(stderr, "wallflower-portal: {}\n", failure.what());
    }
}

// Defined here because unique_ptr can only destroy Services where the type is complete, and the
// header merely declares it.
Portal::~Portal() = default;

Reply Portal::Handle(const Request& request) {
    // Answered out of turn, so that a large upload never makes the portal look unreachable.
    if (request.Method == "GET" && request.Path == "/reachability") return {kOk, "wallflower"};

    const std::scoped_lock lock(services->turn);
    try {
        return services->router.Dispatch(request);
    } catch (const std::exception& failure) {
        // Refusals have already become replies in Dispatch. For other exceptions the detail goes
        // to stderr and the caller sees only a general message.
        fmt::print(stderr, "wallflower-portal: a request failed: {}\n", failure.what());
        return ErrorReply(kServerError, "internal failure");
    }
}

std::string Portal::EventHubToken(std::string_view origin) const {
    return services->eventHub.IssueToken(origin);
}

}  // namespace wf::portal
