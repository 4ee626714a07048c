/*
 * Routes touches and tutorial signals to command chains. A touch, on the UI or elsewhere, checks
 * the conditions of the current step unless no tutorial is set. A finished step moves on to the
 * next, and a finished tutorial activates its successor.
 */
#include "shell/root/game_context.h"
#include "tutorial/tutorial_commands.h"
#include "world/input/touch_signals.h"

// The root steps the tutorials on, whichever state started them.
// clang-format off
namespace wf {

void RouteTutorial(Context& root) {
    root.On<TouchUpEvent>()
        .Do<AbortIfUITutorialStatusIsEmptyCommand>()
        .Do<CheckUITutorialStepConditionsCommand>();

    root.On<UITouchUpEvent>()
        .Do<AbortIfUITutorialStatusIsEmptyCommand>()
        .Do<CheckUITutorialStepConditionsCommand>();

    root.On<StartUITutorialEvent>()
        .Do<SetUITutorialFromStatusCommand>()
        .Do<SetUITutorialButtonsDisabledCommand>(true)
        .Do<ShowUITutorialCommand>();

    root.On<UpdateUITutorialEvent>()
        .Do<SetUITutorialFromStatusCommand>()
        .Do<SetUITutorialButtonsDisabledCommand>(true);

    // Moving on stands last, so the reward, dialog and analytics still deal with the finished
    // step.
    root.On<FinishedUITutorialStepEvent>()
        .Do<RewardPlayerIfNeededCommand>()
        .Do<UpdateGameStateModelDialogFromTutorialStatusCommand>()
        .Do<SetUITutorialButtonsDisabledCommand>(false)
        .Do<RecordTutorialStepAnalyticsCommand>()
        .Do<GoToNextUITutorialStepCommand>();

    // The dialog trigger precedes the reset that clears the status, and activation follows it.
    root.On<FinishedUITutorialEvent>()
        .Do<HideUITutorialCommand>()
        .Do<DispatchTutorialDialogTriggerCommand>()
        .Do<ResetUITutorialStatusCommand>()
        .Do<ActivateNextUITutorialCommand>();
}

}  // namespace wf
