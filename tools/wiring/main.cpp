#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "app/options.h"
#include "play/playthrough.h"
#include "wiring/wiring.h"

int main(int argc, char** argv) {
    using namespace wf;

    CLI::App program(
        "Prints a context's wiring: each signal that it answers, the chains that a dispatch runs in their order, and "
        "the commands and views that inject the signal. docs/architecture.md shows how to read it.",
        "wallflower-wiring");
    std::string name;
    bool list = false;
    program.add_option("CONTEXT", name, "A context's class, such as GraffitiContext or Graffiti");
    program.add_flag("--list", list, "Print the contexts that the game's tables can make");
    program.require_option(1);

    return RunProgram(program, argc, argv, [&] {
        // The tables are read from a running game's root: one frame loads the first scene, which makes it.
        Playthrough game;
        game.Player().Frame();
        const auto roots = Context::Roots();
        if (roots.size() != 1) throw std::runtime_error(fmt::format("the game has {} roots, not one", roots.size()));

        const WiringMap wiring(*roots.front());
        if (list) {
            fmt::print("{}", wiring.List());
            return EXIT_SUCCESS;
        }
        const WiringMap::Place* place = wiring.Find(name);
        if (!place) throw std::runtime_error(fmt::format("no context is called '{}'; --list shows them", name));
        fmt::print("{}", wiring.Describe(*place));
        return EXIT_SUCCESS;
    });
}
