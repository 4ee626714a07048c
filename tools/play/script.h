#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

namespace wf {

class ScriptPlayer;

/// A line that cannot be understood, or a step that did not go as the script says.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct ScriptStep {
    /// File, line number and text.
    std::string Origin;
    std::function<void(ScriptPlayer&)> Action;
};

/// Hands each step to `take` as soon as its line is read, with includes expanded. An include is looked for beside
/// `file`, which also names the script in messages. Throws ScriptError with the file and line.
void ReadScript(std::istream& text, const std::filesystem::path& file, const std::function<void(ScriptStep)>& take);

/// Reads all of a script, so that a mistake in its last line shows before anything is played.
std::vector<ScriptStep> LoadScript(const std::filesystem::path& file);

}  // namespace wf
