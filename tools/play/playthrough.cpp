/*
 * Gives C++ code a repeatable game by filling in missing options and passing script text to a
 * ScriptPlayer. The temporary folder is declared before the player, so its path exists when the
 * player is built and it is destroyed after the player.
 */
#include "play/playthrough.h"

#include "framework/core/context.h"

namespace wf {
namespace {

namespace fs = std::filesystem;

GameOptions Repeatable(GameOptions options, const fs::path& dataFolder) {
    if (options.DataFolder.empty()) options.DataFolder = dataFolder;
    if (options.Locale.empty()) options.Locale = "en_US";
    if (options.DeviceName.empty()) options.DeviceName = "phone";
    // Tests for a missing seed, so a seed of 0 is kept.
    if (!options.Seed) options.Seed = 1;
    return options;
}

}  // namespace

Playthrough::Playthrough(GameOptions options)
    : player(Repeatable(std::move(options), folder.Path()), LogLevel::Warning) {}

Context& Playthrough::Root() {
    return *Context::Roots().at(0);
}

void Playthrough::StartFrom(const std::string& save) {
    // Without `overwrite_existing`, a file that is already there would make the copy throw.
    fs::copy(fs::path(WF_JOURNEYS) / "saves" / save, DataFolder(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

void Playthrough::Play(const std::string& script) {
    // No such file is read: the name appears in messages, and its folder is where includes start.
    player.Play(script, fs::path(WF_JOURNEYS) / "(inline)");
}

}  // namespace wf
