/*
 * Declares the commands that fill, advance and report the shared dialog status, and the guards
 * that end a chain of commands early. The commands keep nothing of their own between runs: what
 * one leaves in the status is what a later one reads. Showing a sentence is a plain function, so
 * one body serves both kinds of library through a thin template.
 */
#pragma once

#include <string>

#include "framework/core/command.h"
#include "framework/helpers/command_condition.h"
#include "gamedata/libraries/dialog_libraries.h"
#include "guides/dialog/dialog_signals.h"

namespace wf {

class ICanvasUI;
class IDialogTrigger;
class IDialogUI;
struct BlockStatus;
struct DialogStatus;
struct GameStateModel;

/// The debug switch, in the key-value store, that ends every dialog as it begins.
inline constexpr std::string_view kSkipDialogsKey = "SkipDialogs";

// Clears only the key and the sentence index, so the last answer and the context after the dialog
// survive it.
class ResetDialogStatusCommand : public Command {
    Inject<DialogStatus> dialogStatus{this, "dialogStatus"};

    void Execute() override;
};

class SetDialogStatusToAreaSystemDialogCommand : public Command {
    Inject<BlockStatus> blockStatus{this, "blockStatus"};
    Inject<DialogStatus> dialogStatus{this, "dialogStatus"};

    void Execute() override;
};

// Keeps the answer in the status, where it stays readable after the signal that carried it has
// passed.
class SetDialogStatusOptionAnsweredCommand : public Command {
    Inject<DialogStatus> dialogStatus{this, "dialogStatus"};
    InjectParameter<DialogOptionAnsweredEvent::Parameters> parameters{this, "parameters"};

    void Execute() override;
};

// Counts by dialog key; the count by guardian is written apart from it, by
// `UpdateGameStateModelGuardianLogsCommand`.
class UpdateGameStateModelDialogLogsCommand : public Command {
    Inject<DialogStatus> dialogStatus{this, "dialogStatus"};
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};

    void Execute() override;
};

// Passes on the whole list of triggers with the key, so the choice of which ones react is not made
// here.
class DispatchDialogTriggerCommand : public Command {
    Inject<Refs<IDialogTrigger>> dialogTriggerRefs{this, "dialogTriggerRefs"};
    Inject<DialogStatus> dialogStatus{this, "dialogStatus"};

    void Execute() override;
};

class RecordDialogCompletedAnalyticCommand : public Command {
    Inject<DialogStatus> dialogStatus{this, "dialogStatus"};

    void Execute() override;
};

// Lets a chain go on only while the stored switch is something other than 0.
class AbortIfSkipDialogIsDisabledCommand : public Command {
    void Execute() override;
};

class AbortIfAreaSystemDialogCommand : public CommandWith<CommandCondition> {
    Inject<BlockStatus> blockStatus{this, "blockStatus"};

    void Execute(CommandCondition condition) override;
};

/// Takes the name of a template in "Views/UI/Dialog".
class InstantiateDialogUICommand : public CommandWith<std::string> {
    Inject<IContext> context{this, "context"};
    // The canvas has to be live when the command runs, because it is dereferenced at once.
    Inject<Ref<ICanvasUI>> canvasUIRef{this, "canvasUIRef"};

    void Execute(const std::string& name) override;
};

/// Moves the status on by one sentence and shows it, with its picture.
void ShowNextSentence(IDialogUI& dialogUI, DialogStatus& status, const DialogLibraryModel& library);

// `Library` is the type by which the library is injected, so that two libraries can be told apart.
// It has to convert to `const DialogLibraryModel&`, which the shared function takes.
template <class Library>
class ShowNextSentenceCommand : public Command {
    Inject<Ref<IDialogUI>> dialogUIRef{this, "dialogUIRef"};
    Inject<DialogStatus> dialogStatus{this, "dialogStatus"};
    Inject<Ref<Library>> libraryRef{this, "libraryRef"};

    void Execute() override { ShowNextSentence(*dialogUIRef->Live(), *dialogStatus, *libraryRef->Get()); }
};

using UpdateDialogUICommand = ShowNextSentenceCommand<DialogLibraryModel>;
using UpdateWisdomDialogUICommand = ShowNextSentenceCommand<WisdomDialogLibraryModel>;

}  // namespace wf
