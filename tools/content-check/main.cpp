/*
 * Runs every registered rule against one content folder and turns the errors they log into an exit
 * code. Rules return nothing: the ErrorWatch stands around the whole loop and gathers what they
 * log, and a single fault makes the run fail.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "app/options.h"
#include "content-check/rules.h"
#include "engine/core/files.h"
#include "engine/core/resources.h"
#include "engine/host/frame.h"
#include "play/error_watch.h"
#include "play/temporary_folder.h"

namespace wf {

std::vector<ContentRules::Rule>& ContentRules::Registered() {
    // Made on the first call, so a rule that registers during static initialisation finds the list
    // whatever the order of the files.
    static std::vector<Rule> rules;
    return rules;
}

namespace {

int CheckContent(const Path& root) {
    if (!std::filesystem::is_directory(root)) throw std::runtime_error("there is no content in " + root.string());
    const TemporaryFolder data;
    // Each rule starts the engine afresh and loads what it needs, so the same fault can come from several rules.
    ErrorWatch errors(LogLevel::Warning, ErrorWatch::Repeats::Dropped);
    for (const ContentRules::Rule rule : ContentRules::Registered()) {
        // Both folders are set before each rule, as the engine is shut down after the one before.
        Resources::SetRoot(root);
        Files::SetDataFolder(data.Path());
        Guarded(rule);
        ShutDownEngine();
    }
    const std::size_t faults = errors.Take().size();
    fmt::print("{} rules applied to {}: {} faults\n", ContentRules::Registered().size(), root.string(), faults);
    return faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace wf

int main(int argc, char** argv) {
    CLI::App program("Loads every resource of Wallflower and applies the authoring rules.", "wallflower-content-check");
    std::string root = wf::Resources::Root();
    program.add_option("--content", root, "Staged content to check instead of the game's own")->type_name("DIR");
    return wf::RunProgram(program, argc, argv, [&] { return wf::CheckContent(root); });
}
