/*
 * Turns the command line and two environment variables into Settings, then runs the portal until
 * SIGINT or SIGTERM arrives. The umask is narrowed before the portal is built. The token file is
 * written before the address is printed, so a parent process that waits for that line can open the
 * file at once. An exception on the way ends as one line on stderr and a failing exit code.
 */
#include <fmt/format.h>
#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <fstream>

#include "portal/portal.h"
#include "portal/server.h"

namespace {

using namespace wf::portal;

// An empty variable counts as an unset one: the setting keeps its earlier value.
void ReadSetting(const char* variable, std::string& setting) {
    if (const char* value = std::getenv(variable); value && *value) setting = value;
}

void WriteEventHubToken(const std::filesystem::path& file, const std::string& token) {
    std::ofstream stream(file);
    // The flush makes a full disk fail here; the stream's destructor would drop the error.
    if (!(stream << token << std::flush)) throw std::runtime_error(fmt::format("cannot write {}", file.string()));
}

void ServeUntilStopped(const Settings& settings, int port) {
    // Blocked before the server's threads start, so that only sigwait sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    Portal portal(settings);
    // The handler keeps a pointer to the portal, so the portal is declared first and destroyed
    // last.
    const Server server(std::bind_front(&Portal::Handle, &portal), port);
    WriteEventHubToken(settings.DataFolder / "event-hub-token", portal.EventHubToken(server.Origin()));
    fmt::print("{}\n", server.Origin());
    // Output to a pipe is buffered, so without this a waiting parent would see no address.
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) {
    std::string dataFolder;
    std::string seedFolder;
    int port = 0;
    CLI::App app("The local backend of Wallflower. Prints its address, then serves on loopback until it is stopped.");
    app.add_option("--data-dir", dataFolder, "Where accounts and saves are kept")->required();
    app.add_option("--port", port, "The port to listen on; a free one by default")->check(CLI::Range(0, 65535));
    app.add_option(
           "--seed", seedFolder,
           "A folder with a seed.json: players, posts, featured photos, a billboard and photo hunts, planted once")
        ->check(CLI::ExistingDirectory);
    CLI11_PARSE(app, argc, argv);

    Settings settings;
    settings.DataFolder = dataFolder;
    settings.SeedFolder = seedFolder;
    ReadSetting("WALLFLOWER_CLIENT_SECRET", settings.ClientSecret);
    ReadSetting("WALLFLOWER_REGISTRATION_CODE", settings.RegistrationCode);
    // Takes group and other permissions from new files: a mode of 0666 becomes 0600.
    umask(S_IRWXG | S_IRWXO);

    try {
        ServeUntilStopped(settings, port);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "wallflower-portal: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
