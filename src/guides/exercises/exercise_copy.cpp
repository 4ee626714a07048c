/*
 * Builds the text of one exercise in one language from the dialog library, with placeholder pages
 * where the library has nothing. The logs are counted first, since that count selects the before
 * and after entries; the title, help and during entries are looked up by the type's name alone.
 */
#include "guides/exercises/exercise_copy.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "gamedata/libraries/dialog_libraries.h"

namespace wf {
namespace {

std::vector<std::string> Pages(const ExerciseDialogModel* entry, std::string_view language,
                               std::string_view placeholder) {
    std::vector<std::string> pages;
    if (entry) {
        for (const ExerciseDialogSentence& sentence : entry->Sentences)
            pages.push_back(sentence.Text.GetTranslation(language));
    }
    // Covers both a null entry and one with no sentences, so the first page can be taken without a
    // check.
    if (pages.empty()) pages.emplace_back(placeholder);
    return pages;
}

}  // namespace

ExerciseCopy ChooseExerciseCopy(const ExerciseDialogLibraryModel& library, const std::vector<ExerciseLog>& logs,
                                ExerciseType type, std::string_view language) {
    const std::string name = ToText(type);
    ExerciseCopy copy;
    copy.CompletedCount = static_cast<int>(
        std::ranges::count_if(logs, [&](const ExerciseLog& log) { return log.Type == static_cast<int>(type); }));

    const ExerciseDialogModel* title = library.GetTitle(name);
    // The sentence list is tested as well as the pointer, because front() on an empty list is
    // undefined.
    copy.Title = title && !title->Sentences.empty() ? title->Sentences.front().Text.GetTranslation(language) : name;
    copy.Help = Pages(library.GetHelp(name), language, "missing help copy");
    copy.Before = Pages(library.GetBefore(name, copy.CompletedCount), language, "missing before exercise copy");
    copy.During = Pages(library.GetDuring(name), language, "missing during exercise copy");
    copy.After = Pages(library.GetAfter(name, copy.CompletedCount), language, "missing after exercise copy");
    return copy;
}

}  // namespace wf
