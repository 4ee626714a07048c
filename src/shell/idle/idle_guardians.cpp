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

void IdleContext::BindGuardians() {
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
