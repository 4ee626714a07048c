/*
 * Plays a script on one ScriptPlayer with the options of the command line, and quits the game at
 * the end. The work is a callback that RunProgram gets along with the arguments. The window mode
 * has to be settled before the player is built, since the player takes the options in its
 * constructor.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/options.h"
#include "play/script.h"
#include "play/script_player.h"

int main(int argc, char** argv) {
    using namespace wf;

    CLI::App program("Plays Wallflower from a script, as a player would. docs/testing.md has the language.",
                     "wallflower-play");
    // Set before the options are registered, so a run without --seed uses 1 and can be repeated.
    GameOptions options{.Seed = 1};
    bool watched = false;
    bool realTime = false;
    std::string script;
    AddGameOptions(program, options);
    program.add_option("--seed", options.Seed, "Seeds the game and the monkey (default: 1)")->type_name("N");
    program.add_flag("--window", watched, "Play in a window, in real time");
    program.add_flag("--real-time", realTime, "Play in real time without a window, as beside another game");
    program.add_option("--scene", options.FirstScene, "Start with this scene instead of Boot, to look at content")
        ->type_name("NAME");
    program.add_option("SCRIPT", script, "A script, or - for standard input")->required();

    return RunProgram(program, argc, argv, [&] {
        // Filling the display is playing in a window too.
        if (options.Mode == WindowMode::Fullscreen) watched = true;
        // Replaces just the offscreen mode, so a fullscreen choice is kept.
        if (watched && options.Mode == WindowMode::Offscreen) options.Mode = WindowMode::Windowed;

        ScriptPlayer player(options);
        if (realTime) player.KeepRealTime();
        if (script == "-") {
            ReadScript(std::cin, "<stdin>", [&](const ScriptStep& step) { player.Play(step); });
        } else {
            for (const ScriptStep& step : LoadScript(script)) player.Play(step);
        }
        player.Play({script + ": at the end", &ScriptPlayer::Quit});
        return EXIT_SUCCESS;
    });
}
