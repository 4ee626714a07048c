/*
 * Finds the latest mood check-ins, works out what the last exercise changed, and writes a check-in
 * as text. The latest is the one nearest the end of the list; dates are not compared, so new
 * check-ins belong at the back. GetLastExerciseMoodChange builds on the search by moment.
 */
#include "gamedata/records/mood_models.h"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "engine/core/fields.h"
#include "framework/helpers/time_helpers.h"

namespace wf {

void MoodCheckInModel::Describe(Fields& f) {
    f("Moment", Moment);
    f("Type", Type);
    f("Date", Date);
    f("GameTime", GameTime);
    f("Mood", Mood);
}

std::string MoodCheckInModel::ToString() const {
    static constexpr const char* kWeekdays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                "Thursday", "Friday", "Saturday"};
    static constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                              "July",    "August",   "September", "October", "November", "December"};
    const DateTime date = DateTimeHelper::FromUnixTime(Date);
    const CivilTime day = CivilTime::From(date);
    // A weekday needs whole days, so the time of day is cut off first. Its encoding starts with 0
    // for Sunday, as the table does.
    const std::chrono::weekday weekday{std::chrono::floor<std::chrono::days>(date)};
    return fmt::format("Mood {} {} {} {}, {:02} {} {:04}", ToText(Moment), ToText(Type), Mood,
                       kWeekdays[weekday.c_encoding()], day.Day, kMonths[day.Month - 1], day.Year);
}

void PlayerMoodModel::Describe(Fields& f) {
    f("CheckIns", CheckIns);
}

void ExerciseLog::Describe(Fields& f) {
    f("Type", Type);
    f("Date", Date);
    f("MoodChange", MoodChange);
}

const MoodCheckInModel* PlayerMoodModel::GetLastCheckIn() const {
    return CheckIns.empty() ? nullptr : &CheckIns.back();
}

const MoodCheckInModel* PlayerMoodModel::GetLastCheckIn(CheckInMoment moment) const {
    // Searches from the back. The pointer returned leads into CheckIns and holds only until that
    // list changes.
    const auto found = std::ranges::find(CheckIns.rbegin(), CheckIns.rend(), moment, &MoodCheckInModel::Moment);
    return found == CheckIns.rend() ? nullptr : &*found;
}

int PlayerMoodModel::GetLastExerciseMoodChange() const {
    const MoodCheckInModel* before = GetLastCheckIn(CheckInMoment::BEFORE_EXERCISE);
    const MoodCheckInModel* after = GetLastCheckIn(CheckInMoment::AFTER_EXERCISE);
    if (!before || !after || before->Type != after->Type) return 0;
    // A save may hold any numbers.
    const int64_t rise = int64_t{after->Mood} - before->Mood;
    // For a mood where high is bad the sign turns: ANXIOUS from 7 to 4 is a rise of -3 and gives
    // 3, while HOPEFUL from 4 to 7 gives 3 directly.
    return static_cast<int>(HighIsNegative(before->Type) ? -rise : rise);
}

}  // namespace wf
