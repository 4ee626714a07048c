#pragma once

#include <string>

#include "play/script_player.h"
#include "play/temporary_folder.h"

namespace wf {

inline namespace Corvane {
class Context;
}

/// The real game in a data folder of its own, for C++ that plays it: tests and benchmarks.
class Playthrough {
public:
    /// The root of the game that plays.
    static Context& Root();

    /// The data folder is a temporary one, and the locale, device name and seed are fixed, unless `options` has them.
    explicit Playthrough(GameOptions options = {});

    /// Copies tests/journeys/saves/NAME over the data folder. For before the first step.
    void StartFrom(const std::string& save);

    /// Plays lines of script; includes are looked for in tests/journeys. Throws ScriptError.
    void Play(const std::string& script);

    ScriptPlayer& Player() { return player; }
    const std::filesystem::path& DataFolder() const { return player.Options().DataFolder; }

private:
    TemporaryFolder folder;
    ScriptPlayer player;
};

}  // namespace wf
