#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/host/window.h"

namespace CLI {
class App;
}

namespace wf {

/// Whatever is left empty is taken from the machine.
struct GameOptions {
    std::filesystem::path DataFolder{};
    std::string PortalUrl{};
    int Width = 0;
    int Height = 0;
    WindowMode Mode = WindowMode::Offscreen;
    /// Pixels per inch, in place of what the display says.
    int Dpi = 0;
    std::string Locale{};
    std::string DeviceName{};
    /// The name of a set of overrides in "BuildConfigurations".
    std::string Configuration{};
    std::optional<std::uint32_t> Seed{};
    /// The clocks move by frames instead of following the machine's.
    bool SteppedClock = true;
    /// Below "Scenes/".
    std::string FirstScene = "Boot";
};

/// $XDG_DATA_HOME/wallflower, or its usual place under the home folder. Throws HostError when there is neither.
std::filesystem::path DefaultDataFolder();

/// Adds the options that the game takes wherever it is started from.
void AddGameOptions(CLI::App& program, GameOptions& options);

/// The whole of a main(): parses the command line and returns what `run` returns. A bad option or an exception becomes
/// one line on the standard error stream and a non-zero status.
int RunProgram(CLI::App& program, int argc, char** argv, const std::function<int()>& run);

}  // namespace wf
