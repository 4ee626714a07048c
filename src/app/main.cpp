#include <CLI/CLI.hpp>

#include "app/game.h"

int main(int argc, char** argv) {
    CLI::App program("Wallflower: walk through a paper city and paint its walls.", "wallflower");
    wf::GameOptions options{.Mode = wf::WindowMode::Windowed, .SteppedClock = false};
    wf::AddGameOptions(program, options);

    return wf::RunProgram(program, argc, argv, [&] {
        wf::Game(options).Run();
        return EXIT_SUCCESS;
    });
}
