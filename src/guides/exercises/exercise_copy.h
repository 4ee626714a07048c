#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gamedata/records/mood_models.h"

namespace wf {

struct ExerciseDialogLibraryModel;

/// The words of one exercise, in one language. Every list holds at least one page.
struct ExerciseCopy {
    int CompletedCount = 0;
    std::string Title;
    std::vector<std::string> Help;
    std::vector<std::string> Before;
    std::vector<std::string> During;
    std::vector<std::string> After;
};

/// The copy numbered by how often the type was completed before. A missing entry, or one without sentences, gives one
/// page that says so; a missing title gives the type's name.
ExerciseCopy ChooseExerciseCopy(const ExerciseDialogLibraryModel& library, const std::vector<ExerciseLog>& logs,
                                ExerciseType type, std::string_view language);

}  // namespace wf
