/*
 * Compiles a regular expression once through PCRE2, then matches texts against that compiled form,
 * which copies of a pattern share.
 */
#include "engine/core/pattern.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <stdexcept>
#include <string>

namespace wf {
namespace {

// An empty view may hold a null pointer, so it is swapped for a real one.
PCRE2_SPTR Bytes(std::string_view text) {
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

}  // namespace

Pattern::Pattern(std::string_view expression) {
    int error = 0;
    PCRE2_SIZE offset = 0;
    pcre2_code* compiled =
        pcre2_compile(Bytes(expression), expression.size(), PCRE2_UTF | PCRE2_UCP, &error, &offset, nullptr);
    if (!compiled) throw std::invalid_argument("malformed pattern " + std::string(expression));
    code.reset(compiled, pcre2_code_free);
}

bool Pattern::IsMatch(std::string_view text) const {
    const std::unique_ptr<pcre2_match_data, void (*)(pcre2_match_data*)> match(pcre2_match_data_create(1, nullptr),
                                                                               pcre2_match_data_free);
    // No match and errors, malformed UTF-8 included, are negative; zero is a match whose offsets
    // did not fit.
    return pcre2_match(static_cast<const pcre2_code*>(code.get()), Bytes(text), text.size(), 0, 0, match.get(),
                       nullptr) >= 0;
}

}  // namespace wf
