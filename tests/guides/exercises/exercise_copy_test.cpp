/*
 * Checks which title, help and pages ChooseExerciseCopy picks from a dialog library, past exercise
 * logs and a language. The helpers build a small two-language library and a list of logs in
 * memory, and each test compares the chosen copy with the texts put in. One test covers the
 * numbered versions, the other the fallbacks.
 */
#include <gmock/gmock.h>

#include "gamedata/libraries/dialog_libraries.h"
#include "guides/exercises/exercise_copy.h"

namespace wf {
namespace {

using testing::ElementsAre;

// The Dutch text is the English one behind "nl ", so an expectation shows which language was read.
ExerciseDialogModel Entry(std::string key, std::vector<std::string> sentences) {
    ExerciseDialogModel entry{std::move(key), {}};
    for (std::string& sentence : sentences) {
        LocalizedText text;
        text.AddTranslation("English", sentence);
        text.AddTranslation("Dutch", "nl " + sentence);
        entry.Sentences.push_back({std::move(text)});
    }
    return entry;
}

// Breathing is complete, with versions 0 and 1 of its words before and after. Imagination lacks
// its title, help and words before, and its during entry exists without sentences.
ExerciseDialogLibraryModel Library() {
    ExerciseDialogLibraryModel library;
    library.ExerciseDialogModels = {
        Entry("breathing-title", {"Slow breathing"}),   Entry("breathing-help", {"Follow the circle."}),
        Entry("breathing-before-0", {"First", "time"}), Entry("breathing-before-1", {"Again"}),
        Entry("breathing-during", {"In", "Out"}),       Entry("breathing-after-0", {"Well done"}),
        Entry("breathing-after-1", {"Done again"}),     Entry("imagination-after-0", {"Back"}),
        Entry("imagination-after-1", {"Never used"}),   Entry("imagination-during", {}),
    };
    return library;
}

std::vector<ExerciseLog> Logs(std::initializer_list<ExerciseType> types) {
    std::vector<ExerciseLog> logs;
    // Each log stands for one completion, so a type listed three times counts as three.
    for (const ExerciseType type : types) logs.push_back({static_cast<int>(type), 0, 0});
    return logs;
}

TEST(ExerciseCopyTest, TheFirstTimeUsesTheCopyNumberedZeroAndEveryLaterTimeTheLast) {
    const ExerciseDialogLibraryModel library = Library();
    const ExerciseCopy first =
        ChooseExerciseCopy(library, Logs({ExerciseType::Imagination}), ExerciseType::Breathing, "English");
    EXPECT_EQ(first.CompletedCount, 0);
    EXPECT_EQ(first.Title, "Slow breathing");
    EXPECT_THAT(first.Before, ElementsAre("First", "time"));
    EXPECT_THAT(first.During, ElementsAre("In", "Out"));
    EXPECT_THAT(first.After, ElementsAre("Well done"));

    const auto breathing = {ExerciseType::Breathing, ExerciseType::Breathing, ExerciseType::Breathing};
    const ExerciseCopy later = ChooseExerciseCopy(library, Logs(breathing), ExerciseType::Breathing, "Dutch");
    // Three completions but no version 3: the choice stops at the highest number there is, 1.
    EXPECT_EQ(later.CompletedCount, 3);
    EXPECT_THAT(later.Before, ElementsAre("nl Again"));
    EXPECT_THAT(later.After, ElementsAre("nl Done again"));
    EXPECT_THAT(later.Help, ElementsAre("nl Follow the circle."));
}

TEST(ExerciseCopyTest, MissingOrEmptyEntriesSaySoOnOnePage) {
    const ExerciseCopy copy =
        ChooseExerciseCopy(Library(), Logs({ExerciseType::Imagination}), ExerciseType::Imagination, "English");
    // Without a title entry, the type's own name serves as the title.
    EXPECT_EQ(copy.Title, "Imagination");
    EXPECT_THAT(copy.Help, ElementsAre("missing help copy"));
    EXPECT_THAT(copy.Before, ElementsAre("missing before exercise copy"));
    // An entry without sentences is treated like a missing one.
    EXPECT_THAT(copy.During, ElementsAre("missing during exercise copy"));
    // The imagination's words after it have only one version.
    EXPECT_THAT(copy.After, ElementsAre("Back"));
}

}  // namespace
}  // namespace wf
