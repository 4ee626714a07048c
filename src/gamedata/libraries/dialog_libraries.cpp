/*
 * Finds dialog texts by key and returns them in the language of the library. In
 * `DialogLibraryModel` the getters go through `FindDialog`, which logs an unknown key, and those
 * for one sentence also through `FindSentence`, which checks the index.
 * `ExerciseDialogLibraryModel` instead composes its keys from the exercise, the moment and, before
 * and after an exercise, a variant number that depends on how often it was completed. The pointers
 * it returns lead into its own list, so they must not outlive the library or a change to that
 * list.
 */
#include "gamedata/libraries/dialog_libraries.h"

#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "framework/helpers/find.h"

namespace wf {
namespace {

// The highest variant number to ask for at one moment of an exercise. The key has no variant
// number in it, as in `breathing-before`.
struct VariantLimit {
    std::string_view key;
    int maxCompletedCount;
};

// A moment without a row counts as limit 0. Raising a limit also needs a dialog entry for each new
// number, or `FindVariant` returns null once the count gets there.
constexpr VariantLimit kVariantLimits[] = {
    {"breathing-before", 1},       {"breathing-after", 1},    {"musclerelaxation-before", 1},
    {"musclerelaxation-after", 1}, {"imagination-before", 1}, {"imagination-after", 0},
};

// Only the exercise name is lower-cased, so `Breathing` and `before` give `breathing-before`. The
// suffix has to be passed in the case that the content uses.
std::string ExerciseKey(std::string_view exercise, std::string_view suffix) {
    return fmt::format("{}-{}", Utf8::ToLower(exercise), suffix);
}

}  // namespace

void DialogSentence::Describe(Fields& f) {
    f("@Icon", Icon);
    f("@IconBackground", IconBackground);
    f("@GuardianAnimation", GuardianAnimation);
    f("Text", Text);
}

void DialogModel::Describe(Fields& f) {
    f("@DialogKey", DialogKey);
    f("@TeleportToElevator", TeleportToElevator);
    f("@IsQuestion", IsQuestion);
    f("Greeting", Greeting);
    f("Sentences", Sentences);
}

void DialogLibraryModel::Describe(Fields& f) {
    f("DialogModels", DialogModels);
}

// Every lookup by key in this library passes through here, so an unknown key is logged once per
// call, whatever the getter.
const DialogModel* DialogLibraryModel::FindDialog(std::string_view dialogKey) const {
    const DialogModel* dialog = FindBy(DialogModels, &DialogModel::DialogKey, dialogKey);
    if (!dialog) Log::Error("Can't find dialog model with key '{}'.", dialogKey);
    return dialog;
}

const DialogSentence* DialogLibraryModel::FindSentence(std::string_view dialogKey, int index) const {
    const DialogModel* dialog = FindDialog(dialogKey);
    return dialog && index >= 0 && index < std::ssize(dialog->Sentences) ? &dialog->Sentences[index] : nullptr;
}

std::optional<std::string> DialogLibraryModel::GetGreeting(std::string_view dialogKey) const {
    const DialogModel* dialog = FindDialog(dialogKey);
    // Asking `HasTranslation` first is what keeps a greeting in another language from being shown.
    if (!dialog || !dialog->Greeting || !dialog->Greeting->HasTranslation(GetLanguage())) return std::nullopt;
    std::string greeting = dialog->Greeting->GetTranslation(GetLanguage());
    // A translation that is present but empty counts as no greeting, so callers need to test only
    // the optional.
    if (greeting.empty()) return std::nullopt;
    return greeting;
}

bool DialogLibraryModel::IsTeleportingToElevator(std::string_view dialogKey) const {
    const DialogModel* dialog = FindDialog(dialogKey);
    return dialog && dialog->TeleportToElevator;
}

bool DialogLibraryModel::IsQuestion(std::string_view dialogKey) const {
    const DialogModel* dialog = FindDialog(dialogKey);
    return dialog && dialog->IsQuestion;
}

int DialogLibraryModel::GetSentenceCount(std::string_view dialogKey) const {
    const DialogModel* dialog = FindDialog(dialogKey);
    return dialog ? static_cast<int>(dialog->Sentences.size()) : 0;
}

std::optional<std::string> DialogLibraryModel::GetSentenceText(std::string_view dialogKey) const {
    const DialogModel* dialog = FindDialog(dialogKey);
    if (!dialog) return std::nullopt;
    // Sentences `Hi.` and `Bye.` give `Hi. Bye. ` with the blank at the end. A dialog without
    // sentences gives an empty string, which differs from the none of an unknown key.
    std::string text;
    for (const DialogSentence& sentence : dialog->Sentences) text += sentence.Text.GetTranslation(GetLanguage()) + " ";
    return text;
}

std::optional<std::string> DialogLibraryModel::GetSentenceText(std::string_view dialogKey, int index) const {
    const DialogSentence* sentence = FindSentence(dialogKey, index);
    if (!sentence) return std::nullopt;
    return sentence->Text.GetTranslation(GetLanguage());
}

std::optional<std::string> DialogLibraryModel::GetSentenceAnimation(std::string_view dialogKey, int index) const {
    const DialogSentence* sentence = FindSentence(dialogKey, index);
    // None can mean an unknown dialog, an index out of range or a sentence that sets no animation;
    // the two icon getters work the same way.
    return sentence ? sentence->GuardianAnimation : std::nullopt;
}

std::optional<std::string> DialogLibraryModel::GetSentenceIcon(std::string_view dialogKey, int index) const {
    const DialogSentence* sentence = FindSentence(dialogKey, index);
    return sentence ? sentence->Icon : std::nullopt;
}

std::optional<std::string> DialogLibraryModel::GetSentenceIconBackground(std::string_view dialogKey, int index) const {
    const DialogSentence* sentence = FindSentence(dialogKey, index);
    return sentence ? sentence->IconBackground : std::nullopt;
}

void ExerciseDialogSentence::Describe(Fields& f) {
    f("Text", Text);
}

void ExerciseDialogModel::Describe(Fields& f) {
    f("@ExerciseKey", ExerciseKey);
    f("Sentences", Sentences);
}

void ExerciseDialogLibraryModel::Describe(Fields& f) {
    f("ExerciseDialogModels", ExerciseDialogModels);
}

const ExerciseDialogModel* ExerciseDialogLibraryModel::GetBefore(std::string_view exercise, int completedCount) const {
    return FindVariant(exercise, "before", completedCount);
}

const ExerciseDialogModel* ExerciseDialogLibraryModel::GetAfter(std::string_view exercise, int completedCount) const {
    return FindVariant(exercise, "after", completedCount);
}

const ExerciseDialogModel* ExerciseDialogLibraryModel::Find(std::string_view exercise, std::string_view suffix) const {
    return FindBy(ExerciseDialogModels, &ExerciseDialogModel::ExerciseKey, ExerciseKey(exercise, suffix));
}

// The key is built twice: without a number to find the limit, then with the variant to find the
// dialog. For `Breathing`, `before` and a count of 5, the limit of `breathing-before` is 1, so the
// variant is 1 and the entry sought is `breathing-before-1`. For `Imagination`, `after` and a
// count of 3, the limit 0 leads to `imagination-after-0`.
const ExerciseDialogModel* ExerciseDialogLibraryModel::FindVariant(std::string_view exercise, std::string_view moment,
                                                                   int completedCount) const {
    const VariantLimit* limit = FindBy(kVariantLimits, &VariantLimit::key, ExerciseKey(exercise, moment));
    // The minimum caps only the upper end, so the count has to be 0 or more to form a key such as
    // `before-0`.
    const int variant = std::min(completedCount, limit ? limit->maxCompletedCount : 0);
    return Find(exercise, fmt::format("{}-{}", moment, variant));
}

}  // namespace wf
