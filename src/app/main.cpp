/*
 * Reads the options from the command line and plays the game until it quits.
 */
#include <CLI/CLI.hpp>

#include "app/game.h"
#include "engine/platform/host_error.h"

int main(int argc, char** argv) {
    CLI::App program("Wallflower: walk through a paper city and paint its walls.", "wallflower");
    wf::GameOptions options{.Mode = wf::WindowMode::Windowed, .SteppedClock = false};
    wf::AddGameOptions(program, options);

    return wf::RunProgram(program, argc, argv, [&] {
        try {
            // The Game is a temporary, so by the time the handler runs its window is closed and
            // its folder lock released.
            wf::Game(options).Run();
        } catch (const wf::HostError& refusal) {
            // The terminal hears of it too, where there is one.
            wf::ShowRefusal(refusal, options);
            throw;
        }
        return EXIT_SUCCESS;
    });
}
