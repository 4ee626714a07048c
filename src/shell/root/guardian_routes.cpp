#include "framework/core/context_commands.h"
#include "framework/ui/general_button_commands.h"
#include "guides/dialog/dialog_commands.h"
#include "guides/dialog/dialog_signals.h"
#include "guides/guardians/guardian_dialog_commands.h"
#include "guides/guardians/guardian_dialog_context.h"
#include "online/profile/profile_contexts.h"
#include "online/profile/profile_signals.h"
#include "shell/idle/idle_context.h"
#include "shell/root/game_context.h"

// Into a guardian's dialog from exploring, and out to exploring or to the hospital choice.
// clang-format off
namespace wf {

void RouteGuardians(Context& root) {
    // Every dialog that ends is counted, a guardian's or any other.
    root.On<DialogFinishedEvent>()
        .Do<RecordDialogCompletedAnalyticCommand>();

    root.OnChild<IdleContext, GuardianApproachedEvent>()
        .Do<SetGeneralButtonsVisibleCommand>(false, false)
        .GotoState<GuardianDialogContext>();

    root.OnChild<IdleContext, GuardianGreetingTappedEvent>()
        .Do<SetGeneralButtonsVisibleCommand>(false, false)
        .GotoState<GuardianDialogContext>();

    root.OnChild<GuardianDialogContext, DialogDoneEvent>()
        .Do<AbortIfWantedContextIsNotCommand>(AvailableContextAfterDialog::Idle)
        .GotoState<IdleContext>();

    root.OnChild<GuardianDialogContext, DialogDoneEvent>()
        .Do<AbortIfWantedContextIsNotCommand>(AvailableContextAfterDialog::HospitalContext)
        .GotoState<HospitalContext>();

    // The hospital choice ends itself; the player goes on exploring, as after any dialog.
    root.OnChild<HospitalContext, CancelHospitalTapEvent>()
        .GotoState<IdleContext>();

    root.OnChild<HospitalContext, UpdateInfoProcessFinishedEvent>()
        .GotoState<IdleContext>();
}

}  // namespace wf
