#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "app/options.h"
#include "play/playthrough.h"
#include "wiring/wiring.h"

namespace wf {
namespace {

/// The listing, or the context's description; empty when no context has that name.
std::string Print(Context& root, const std::string& name, bool list) {
    const WiringMap wiring(root);
    if (list) return wiring.List();
    const WiringMap::Place* place = wiring.Find(name);
    return place ? wiring.Describe(*place) : "";
}

}  // namespace
}  // namespace wf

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

    return RunProgram(program, argc, argv, [&] {
        if (name.empty() && !list) throw CLI::RequiredError("CONTEXT or --list");
        // What the contexts bind is made in a started game, on a data folder of its own. The contexts are never
        // entered, and their root is not the game's, which runs no further.
        Playthrough game;
        game.Player().Frame();
        const auto roots = NewContextRoots();
        if (roots.size() != 1) throw std::runtime_error(fmt::format("the game has {} roots, not one", roots.size()));
        roots.front()->Initialize(false);
        const std::string text = Print(*roots.front(), name, list);
        roots.front()->Remove(false);

        if (text.empty()) throw std::runtime_error(fmt::format("no context is called '{}'; --list shows them", name));
        fmt::print("{}", text);
        return EXIT_SUCCESS;
    });
}
