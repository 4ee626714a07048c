/*
 * Converts between the text of HTTP messages and plain values: forms, percent escapes, times and
 * numbers. Text from clients is parsed strictly, and what does not fit throws a Refusal with
 * status 400.
 */
#include "portal/exchange.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>

#include "portal/json.h"

namespace wf::portal {
namespace {

// from_chars stops at the first character that does not fit, so the end must be compared too:
// "12x" fails, as do an empty text and an overflow.
template <class T>
bool ParseWhole(std::string_view text, T& value, int base) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value, base);
    return result.ec == std::errc() && result.ptr == end;
}

std::string PercentDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i] == '+' ? ' ' : text[i];
            continue;
        }
        const std::string_view digits = text.substr(i + 1, 2);
        // Being unsigned, it makes from_chars reject a minus sign, so "%-1" is refused.
        unsigned byte = 0;
        if (digits.size() != 2 || !ParseWhole(digits, byte, 16)) throw Refusal(kBadRequest, "broken percent escape");
        decoded += static_cast<char>(byte);
        // Skips the two digits; the loop's own increment passes the percent sign.
        i += digits.size();
    }
    return decoded;
}

}  // namespace

Form::Form(std::string_view encoded) {
    while (!encoded.empty()) {
        // Splitting comes before decoding, so an escaped "&" or "=" stays part of its value.
        const std::string_view pair = encoded.substr(0, encoded.find('&'));
        const std::string_view name = pair.substr(0, pair.find('='));
        // For "a=1&b", "a" gets "1" and "b" gets an empty value, since min keeps the start within
        // the pair. If a name is repeated, emplace keeps the first value.
        values.emplace(PercentDecode(name), PercentDecode(pair.substr(std::min(name.size() + 1, pair.size()))));
        encoded.remove_prefix(std::min(pair.size() + 1, encoded.size()));
    }
}

const std::string& Form::Require(const std::string& name) const {
    const auto found = values.find(name);
    if (found == values.end()) throw Refusal(kBadRequest, name + " is missing");
    return found->second;
}

Reply BoolReply(bool value) {
    return {kOk, value ? "true" : "false"};
}

Reply ErrorReply(int status, std::string_view reason) {
    return JsonReply({{"error", reason}}, status);
}

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += static_cast<char>(c);
        } else {
            encoded += fmt::format("%{:02x}", c);
        }
    }
    return encoded;
}

std::string AsciiLower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string IsoTimeText(std::int64_t seconds) {
    return fmt::format("{:%FT%T}Z", fmt::gmtime(std::time_t{seconds}));
}

std::int64_t ParseInteger(std::string_view text) {
    std::int64_t value = 0;
    // "-5" is accepted, but "+5" and " 5" are not.
    if (!ParseWhole(text, value, 10)) throw Refusal(kBadRequest, "a number was expected");
    return value;
}

}  // namespace wf::portal
