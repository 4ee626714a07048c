/*
 * Fills three dropdowns with days, month names and birth years, and reads the choice back from
 * their indexes. Entry 0 of each list is the placeholder, which makes the index of a day or month
 * equal to its number: entry 7 is day 7 or the seventh month.
 */
#include "online/profile/date_of_birth_input.h"

#include <fmt/core.h>

#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/ui/dropdown.h"
#include "framework/ui/ui_hooks.h"

namespace wf {
namespace {

constexpr int kLongestMonth = 31;

}  // namespace

WF_COMPONENT(DateOfBirthInput);

void DateOfBirthInput::Describe(Fields& f) {
    f("dayBirth", dayBirth);
    f("monthBirth", monthBirth);
    f("yearBirth", yearBirth);
}

void DateOfBirthInput::Awake() {
    std::vector<std::string> days{OPTIONAL_TEXT}, months{OPTIONAL_TEXT}, years{OPTIONAL_TEXT};
    for (int day = 1; day <= kLongestMonth; ++day) days.push_back(std::to_string(day));

    const std::string monthNames = Global<UIHooks>().GetText("birth-month-names", false);
    for (const std::string_view name : SplitWords(monthNames)) months.emplace_back(name);

    const int thisYear = CivilTime::From(Clock::LocalNow()).Year;
    // In 2030 the list runs from 2020 back to 1961, as MAX_AGE itself is left out.
    for (int age = MIN_AGE; age < MAX_AGE; ++age) years.push_back(std::to_string(thisYear - age));

    dayBirth->SetOptions(std::move(days));
    monthBirth->SetOptions(std::move(months));
    yearBirth->SetOptions(std::move(years));
}

bool DateOfBirthInput::ValidDateSelected() const {
    return dayBirth->Value() != 0 && monthBirth->Value() != 0 && yearBirth->Value() != 0;
}

std::string DateOfBirthInput::Day() const {
    return fmt::format("{:02}", dayBirth->Value());
}

std::string DateOfBirthInput::Month() const {
    return fmt::format("{:02}", monthBirth->Value());
}

// With nothing chosen this gives the placeholder text, so ValidDateSelected has to be checked
// first.
std::string DateOfBirthInput::Year() const {
    return yearBirth->Options().at(yearBirth->Value());
}

}  // namespace wf
