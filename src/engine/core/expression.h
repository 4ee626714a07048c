#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace wf {

/// A fault in a content file. Whoever catches it knows the file and the line.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Gives a variable's text, or null when there is none of that name.
using VariableLookup = std::function<const std::string*(std::string_view name)>;

/// Replaces every `{expression}` in the text by its value; `{{` is a plain brace. docs/content.md lists the operators
/// and functions. Throws `ContentError`.
std::string ExpandExpressions(std::string_view text, const VariableLookup& lookup);

}  // namespace wf
