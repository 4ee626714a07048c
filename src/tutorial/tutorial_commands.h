/*
 * Declares the commands that run a tutorial, with the shared objects they have injected. Two small
 * bases hold what several of them need: the status, or the holder of the overlay. Control goes
 * round in a loop: the overlay or the condition check reports a finished step, a command advances
 * the status and dispatches, and another copies the new step to the overlay.
 */
#pragma once

#include "framework/core/command.h"
#include "tutorial/tutorial.h"
#include "tutorial/tutorial_signals.h"

namespace wf {

class IDialogTrigger;
struct DialogLibraryModel;
struct GameStateModel;

// Commands built on this work on the same status, so a change made by one is what the next one
// sees.
class UITutorialStatusCommand : public Command {
protected:
    Inject<UITutorialStatus> uiTutorialStatus{this, "uiTutorialStatus"};
};

class UITutorialOverlayCommand : public Command {
protected:
    Inject<Ref<IUITutorial>> uiTutorialRef{this, "uiTutorialRef"};
};

/// Starts, from its first step, the first tutorial that is available and not completed. If there is none, a current
/// one stays current.
class ActivateNextUITutorialCommand : public UITutorialStatusCommand {
    Inject<StartUITutorialEvent> startUITutorialEvent{this, "startUITutorialEvent"};
    Inject<Refs<IUITutorialObject>> uiTutorialObjectRefs{this, "uiTutorialObjectRefs"};

    void Execute() override;
};

// Reports the step as done once its conditions hold, and leaves the index alone. It needs a
// current step.
class CheckUITutorialStepConditionsCommand : public UITutorialStatusCommand {
    Inject<FinishedUITutorialStepEvent> finishedUITutorialStepEvent{this, "finishedUITutorialStepEvent"};

    void Execute() override;
};

// Dispatches one of its two signals for each call: the update while steps remain, the finished one
// after the last. It does not empty the status itself; `ResetUITutorialStatusCommand` does.
class GoToNextUITutorialStepCommand : public UITutorialStatusCommand {
    Inject<UpdateUITutorialEvent> updateUITutorialEvent{this, "updateUITutorialEvent"};
    Inject<FinishedUITutorialEvent> finishedUITutorialEvent{this, "finishedUITutorialEvent"};

    void Execute() override;
};

class SetUITutorialFromStatusCommand : public UITutorialStatusCommand {
    Inject<Ref<IUITutorial>> uiTutorialRef{this, "uiTutorialRef"};
    Inject<Ref<DialogLibraryModel>> dialogLibraryRef{this, "dialogLibraryRef"};

    void Execute() override;
};

// True disables the buttons that the current step lists, false enables them. Enable them before
// the index moves on, or the next step's list is used and these stay disabled.
class SetUITutorialButtonsDisabledCommand : public CommandWith<bool> {
    Inject<UITutorialStatus> uiTutorialStatus{this, "uiTutorialStatus"};

    void Execute(bool disabled) override;
};

class ShowUITutorialCommand : public UITutorialOverlayCommand {
    void Execute() override;
};

class HideUITutorialCommand : public UITutorialOverlayCommand {
    void Execute() override;
};

// Without a reward there is neither sound nor emoji.
class RewardPlayerIfNeededCommand : public UITutorialOverlayCommand {
    InjectParameter<bool> reward{this, "reward"};

    void Execute() override;
};

// Afterwards `Step()` is null, so commands that need the step or the tutorial's name have to run
// before this one.
class ResetUITutorialStatusCommand : public UITutorialStatusCommand {
    void Execute() override;
};

// `ActivateNextUITutorialCommand` replaces a current tutorial without asking; this guard can keep
// a running one from being replaced.
class AbortIfUITutorialStatusIsActiveCommand : public UITutorialStatusCommand {
    void Execute() override;
};

// Tests the tutorial and not the index: just after the last step it still lets the commands go on,
// although `Step()` is null by then.
class AbortIfUITutorialStatusIsEmptyCommand : public UITutorialStatusCommand {
    void Execute() override;
};

/// Counts the shown step's dialog as completed.
class UpdateGameStateModelDialogFromTutorialStatusCommand : public UITutorialStatusCommand {
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};

    void Execute() override;
};

/// Fires the dialog triggers of the current tutorial's last step.
class DispatchTutorialDialogTriggerCommand : public UITutorialStatusCommand {
    Inject<Refs<IDialogTrigger>> dialogTriggerRefs{this, "dialogTriggerRefs"};

    void Execute() override;
};

// Reads both the tutorial's name and the step's dialog key, so it has to run before the index
// passes the last step.
class RecordTutorialStepAnalyticsCommand : public UITutorialStatusCommand {
    void Execute() override;
};

/// Goes on only after the tutorial in which the first stencil is found.
class AbortIfNotFoundFirstPage : public Command {
    InjectParameter<std::string> name{this, "name"};

    void Execute() override;
};

}  // namespace wf
