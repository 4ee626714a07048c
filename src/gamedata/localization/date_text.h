#pragma once

#include <string>
#include <string_view>

#include "engine/core/clock.h"

namespace wf {

/// The keys of the month names, apart by spaces, and of the long form of a day: {0} the day, {1} the month, {2} the
/// year.
inline constexpr std::string_view MONTH_NAMES_KEY = "month-names";
inline constexpr std::string_view LONG_DATE_KEY = "long-date";

/// A day as the player's language writes it out, such as "3 March 2026", from the texts of those two keys.
std::string LongDateText(std::string_view monthNames, std::string_view pattern, DateTime date);

}  // namespace wf
