#pragma once

#include <string>
#include <string_view>

#include "engine/core/clock.h"

namespace wf {

/// The keys of the month names, apart by spaces, of the long form of a day: {0} the day, {1} the month, {2} the
/// year, and of how that form writes the first day of a month, which some languages give as an ordinal.
inline constexpr std::string_view MONTH_NAMES_KEY = "month-names";
inline constexpr std::string_view LONG_DATE_KEY = "long-date";
inline constexpr std::string_view FIRST_DAY_KEY = "first-day";

/// A day as the player's language writes it out, such as "3 March 2026" or "1er mars 2026", from the texts of those
/// three keys.
std::string LongDateText(std::string_view monthNames, std::string_view pattern, std::string_view firstDay,
                         DateTime date);

}  // namespace wf
