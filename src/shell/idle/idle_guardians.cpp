#include "framework/helpers/wait_commands.h"
#include "framework/ui/ui_commands.h"
#include "guides/dialog/dialog_ui.h"
#include "guides/dialog/guardian.h"
#include "guides/dialog/guardian_commands.h"
#include "guides/guardians/guardian_dialog_context.h"
#include "shell/idle/idle_context.h"

// The guardian of the area: its bubble, its rising as it comes into view, and the approach that the root answers.
// clang-format off
namespace wf {

void IdleContext::BindGuardianBubble() {
    OnEntry()
        .Do<AbortIfNoGuardianInCurrentAreaCommand>()
        .Do<InstantiateDialogGreetingUICommand>();
}

// Either the guardian greets once it is seen, or, in an area that talks by itself, it begins at once.
void IdleContext::BindGuardianArrival() {
    OnEntry()
        .Do<AbortIfGuardianIsOutOfViewCommand>()
        .Do<AbortIfAutoTalkToGuardianCommand>()
        .Do<SetCurrentAreaGuardianVisibleCommand>(true)
        .Do<WaitForSecondsCommand>(1.f)
        .Do<AbortIfGuardianIsOutOfViewCommand>()
        .Do<ShowDialogGreetingUIIfAvailableCommand>();

    OnEntry()
        .Do<AbortIfNotAutoTalkToGuardianCommand>()
        .Do<AbortIfNoGuardianInCurrentAreaCommand>()
        .Do<AbortIfAutoTalkGuardianIsInHallAndHasSpokenCommand>()
        .Do<SetCurrentAreaGuardianVisibleCommand>(true)
        .Dispatch<GuardianApproachedEvent>();
}

void IdleContext::BindGuardians() {
    On<LeaveContextSignal>()
        .Do<AbortIfNoGuardianInCurrentAreaCommand>()
        .Do<DestroyUIViewRefCommand<IDialogGreetingUI>>(UIDestroyMode::Popout);

    On<GuardianTappedEvent>()
        .Do<AbortIfGuardianIsNotInCurrentAreaCommand>()
        .Dispatch<GuardianApproachedEvent>();

    On<GuardianEnteredViewEvent>()
        .Do<AbortIfGuardianIsNotInCurrentAreaCommand>()
        .Do<SetCurrentAreaGuardianVisibleCommand>(true)
        .Do<WaitForSecondsCommand>(1.f)
        .Do<ShowDialogGreetingUIIfAvailableCommand>()
        .Do<WaitForSecondsCommand>(1.f)
        .Do<PlayGuardianIdleVariationCommand>();

    On<GuardianLeftViewEvent>()
        .Do<AbortIfGuardianIsNotInCurrentAreaCommand>()
        .Do<HideDialogGreetingUICommand>();
}

}  // namespace wf
