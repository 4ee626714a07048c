#include "gamedata/localization/date_text.h"

#include <vector>

#include "engine/core/fields.h"
#include "gamedata/localization/localized_text.h"

namespace wf {

std::string LongDateText(std::string_view monthNames, std::string_view pattern, DateTime date) {
    const CivilTime civil = CivilTime::From(date);
    const std::vector<std::string_view> months = SplitWords(monthNames);
    const std::string month = civil.Month >= 1 && civil.Month <= static_cast<int>(months.size())
                                  ? std::string(months[civil.Month - 1])
                                  : std::to_string(civil.Month);
    return FillPlaceholders(pattern, {std::to_string(civil.Day), month, std::to_string(civil.Year)});
}

}  // namespace wf
