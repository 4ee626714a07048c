#pragma once

#include <memory>
#include <string_view>

namespace wf {

/// A regular expression over UTF-8, in which `\w` and `\d` know every script.
class Pattern {
public:
    /// Throws `std::invalid_argument` for a malformed expression.
    explicit Pattern(std::string_view expression);

    /// Anywhere in the text, unless the expression is anchored. Text that is not UTF-8 never matches.
    bool IsMatch(std::string_view text) const;

private:
    std::shared_ptr<void> code;
};

}  // namespace wf
