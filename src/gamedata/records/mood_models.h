#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/enum.h"

namespace wf {

class Fields;

WF_ENUM(CheckInType, ANXIOUS, SAD, STRESSED, OVERWHELMED, AFRAID, ANGRY, HOPEFUL);
WF_ENUM(CheckInMoment, AFTER_EXERCISE, BEFORE_EXERCISE, DURING_LOADING);
WF_ENUM(ExerciseType, Breathing, MuscleRelaxation, Imagination);

struct MoodCheckInModel {
    CheckInMoment Moment = CheckInMoment::AFTER_EXERCISE;
    CheckInType Type = CheckInType::ANXIOUS;
    int64_t Date = 0;      ///< Seconds since 1970 on the local clock.
    int64_t GameTime = 0;  ///< Seconds played.
    int Mood = 0;

    /// For the log: the moment, the mood's name, the rating and the day.
    std::string ToString() const;
    void Describe(Fields& f);
};

struct PlayerMoodModel {
    std::vector<MoodCheckInModel> CheckIns;

    /// Null when there is none.
    const MoodCheckInModel* GetLastCheckIn() const;
    const MoodCheckInModel* GetLastCheckIn(CheckInMoment moment) const;
    /// Positive for an improvement; 0 unless the last check-ins before and after an exercise rate the same mood.
    int GetLastExerciseMoodChange() const;
    static bool HighIsNegative(CheckInType type) { return type != CheckInType::HOPEFUL; }

    void Describe(Fields& f);
};

struct ExerciseLog {
    int Type = 0;      ///< An `ExerciseType`.
    int64_t Date = 0;  ///< Seconds since 1970 on the local clock.
    int MoodChange = 0;

    void Describe(Fields& f);
};

}  // namespace wf
