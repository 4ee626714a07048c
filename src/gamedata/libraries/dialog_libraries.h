#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/localization/language_status.h"
#include "gamedata/localization/localized_text.h"

namespace wf {

struct DialogSentence {
    std::optional<std::string> Icon;
    std::optional<std::string> IconBackground;
    std::optional<std::string> GuardianAnimation;
    LocalizedText Text;

    void Describe(Fields& f);
};

struct DialogModel {
    std::string DialogKey;
    bool TeleportToElevator = false;
    bool IsQuestion = false;  ///< The last sentence asks for a yes or a no.
    std::optional<LocalizedText> Greeting;
    std::vector<DialogSentence> Sentences;

    void Describe(Fields& f);
};

/// The guardians' and the areas' dialogs. A key that no dialog has logs an error and gives none, false or 0; an index
/// without a sentence gives none in silence.
struct DialogLibraryModel : LocalizedLibraryModel {
    std::vector<DialogModel> DialogModels;

    /// Never falls back to another language.
    std::optional<std::string> GetGreeting(std::string_view dialogKey) const;
    bool IsTeleportingToElevator(std::string_view dialogKey) const;
    bool IsQuestion(std::string_view dialogKey) const;
    int GetSentenceCount(std::string_view dialogKey) const;
    /// All sentences, each followed by a blank.
    std::optional<std::string> GetSentenceText(std::string_view dialogKey) const;
    std::optional<std::string> GetSentenceText(std::string_view dialogKey, int index) const;
    std::optional<std::string> GetSentenceAnimation(std::string_view dialogKey, int index) const;
    std::optional<std::string> GetSentenceIcon(std::string_view dialogKey, int index) const;
    std::optional<std::string> GetSentenceIconBackground(std::string_view dialogKey, int index) const;

    void Describe(Fields& f);

private:
    const DialogModel* FindDialog(std::string_view dialogKey) const;
    const DialogSentence* FindSentence(std::string_view dialogKey, int index) const;
};

struct WisdomDialogLibraryModel : DialogLibraryModel {};
struct QuestLibraryModel : DialogLibraryModel {};

struct ExerciseDialogSentence {
    LocalizedText Text;

    void Describe(Fields& f);
};

struct ExerciseDialogModel {
    std::string ExerciseKey;
    std::vector<ExerciseDialogSentence> Sentences;

    void Describe(Fields& f);
};

/// `exercise` is the name of an `ExerciseType`. A missing entry is null, in silence.
struct ExerciseDialogLibraryModel : LocalizedLibraryModel {
    std::vector<ExerciseDialogModel> ExerciseDialogModels;

    const ExerciseDialogModel* GetTitle(std::string_view exercise) const { return Find(exercise, "title"); }
    const ExerciseDialogModel* GetHelp(std::string_view exercise) const { return Find(exercise, "help"); }
    const ExerciseDialogModel* GetDuring(std::string_view exercise) const { return Find(exercise, "during"); }
    /// The words change with how often the exercise was completed, up to the last variant that was written.
    const ExerciseDialogModel* GetBefore(std::string_view exercise, int completedCount) const;
    const ExerciseDialogModel* GetAfter(std::string_view exercise, int completedCount) const;

    void Describe(Fields& f);

private:
    const ExerciseDialogModel* Find(std::string_view exercise, std::string_view suffix) const;
    const ExerciseDialogModel* FindVariant(std::string_view exercise, std::string_view moment,
                                           int completedCount) const;
};

}  // namespace wf
