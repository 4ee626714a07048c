#include "gamedata/records/mood_models.h"

#include <algorithm>

#include "engine/core/fields.h"

namespace wf {

void MoodCheckInModel::Describe(Fields& f) {
    f("Moment", Moment);
    f("Type", Type);
    f("Date", Date);
    f("GameTime", GameTime);
    f("Mood", Mood);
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
    const auto found = std::ranges::find(CheckIns.rbegin(), CheckIns.rend(), moment, &MoodCheckInModel::Moment);
    return found == CheckIns.rend() ? nullptr : &*found;
}

int PlayerMoodModel::GetLastExerciseMoodChange() const {
    const MoodCheckInModel* before = GetLastCheckIn(CheckInMoment::BEFORE_EXERCISE);
    const MoodCheckInModel* after = GetLastCheckIn(CheckInMoment::AFTER_EXERCISE);
    if (!before || !after || before->Type != after->Type) return 0;
    // A save may hold any numbers.
    const int64_t rise = int64_t{after->Mood} - before->Mood;
    return static_cast<int>(HighIsNegative(before->Type) ? -rise : rise);
}

}  // namespace wf
