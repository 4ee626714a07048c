/*
 * Reads and writes moments as ISO 8601 text. Parse checks the fixed-width front against a digit
 * pattern, then takes the optional fraction and finally the zone, so each step leaves the rest of
 * the text to the next. Format writes UTC, ending in Z.
 */
#include "engine/net/iso_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace wf {
namespace {

using namespace std::chrono;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Whether the text is the pattern, in which '0' stands for any digit.
bool Matches(std::string_view text, std::string_view pattern) {
    return std::ranges::equal(text, pattern,
                              [](char c, char wanted) { return wanted == '0' ? IsDigit(c) : c == wanted; });
}

// The caller must have checked for digits, since any character is taken as one.
int NumberAt(std::string_view text, size_t start, size_t digits = 2) {
    int number = 0;
    for (const char digit : text.substr(start, digits)) number = number * 10 + (digit - '0');
    return number;
}

microseconds TakeFraction(std::string_view& text) {
    microseconds fraction{0};
    if (!text.starts_with('.')) return fraction;
    text.remove_prefix(1);
    // Each digit is worth a tenth of the one before: ".25Z" gives 200 ms + 50 ms and leaves "Z".
    // After six digits the place has fallen to 0, so further ones are consumed without effect.
    for (microseconds place = 100ms; !text.empty() && IsDigit(text[0]); place /= 10, text.remove_prefix(1)) {
        fraction += place * (text[0] - '0');
    }
    return fraction;
}

std::optional<minutes> ParseZone(std::string_view text) {
    if (text == "Z") return 0min;
    if (!Matches(text, "+00:00") && !Matches(text, "-00:00")) return std::nullopt;
    const minutes offset = hours(NumberAt(text, 1)) + minutes(NumberAt(text, 4));
    return text[0] == '-' ? -offset : offset;
}

}  // namespace

bool Codec<IsoTime>::Parse(std::string_view text, IsoTime& value) {
    constexpr std::string_view kPattern = "0000-00-00T00:00:00";
    if (!Matches(text.substr(0, kPattern.size()), kPattern)) return false;
    const CivilTime civil{NumberAt(text, 0, 4), NumberAt(text, 5),  NumberAt(text, 8),
                          NumberAt(text, 11),   NumberAt(text, 14), NumberAt(text, 17)};
    text.remove_prefix(kPattern.size());
    const microseconds fraction = TakeFraction(text);
    const auto reading = civil.ToDateTime();
    const auto offset = ParseZone(text);
    if (!reading || !offset) return false;
    // Local time runs ahead of UTC by the offset: 11:30 at +02:00 is 09:30. Failures return
    // earlier and leave the value untouched.
    value.Utc = *reading + fraction - *offset;
    return true;
}

std::string Codec<IsoTime>::Format(const IsoTime& value) {
    const CivilTime civil = CivilTime::From(value.Utc);
    // Rounding down keeps the fraction from being negative before the epoch: -0.25 s splits into
    // -1 s and 0.75 s.
    const microseconds fraction = value.Utc - floor<seconds>(value.Utc);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}Z", civil.Year, civil.Month, civil.Day, civil.Hour,
                       civil.Minute, civil.Second, fraction == 0us ? "" : fmt::format(".{:06}", fraction.count()));
}

}  // namespace wf
