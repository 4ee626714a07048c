/*
 * Writes out a date by filling a language's pattern with the day, the month and the year. Where
 * the texts give no name for the month or the first day, the plain number is used.
 */
#include "gamedata/localization/date_text.h"

#include <vector>

#include "engine/core/fields.h"
#include "gamedata/localization/localized_text.h"

namespace wf {

std::string LongDateText(std::string_view monthNames, std::string_view pattern, std::string_view firstDay,
                         DateTime date) {
    const CivilTime civil = CivilTime::From(date);
    const std::vector<std::string_view> months = SplitWords(monthNames);
    // Months count from 1 but the list from 0: month 3 takes months[2], and with only two names it
    // becomes "3".
    const std::string month = civil.Month >= 1 && civil.Month <= static_cast<int>(months.size())
                                  ? std::string(months[civil.Month - 1])
                                  : std::to_string(civil.Month);
    const std::string day = civil.Day == 1 && !firstDay.empty() ? std::string(firstDay) : std::to_string(civil.Day);
    return FillPlaceholders(pattern, {day, month, std::to_string(civil.Year)});
}

}  // namespace wf
