/*
 * Wires the signals of a guardian's dialog to commands. Entering turns the camera and picks the
 * dialog, the camera's arrival makes the box, and finishing or cancelling takes it down. Both ways
 * out meet in `DialogUIInvisibleEvent`, which either ends the dialog or asks for the teleport.
 */
#include "guides/guardians/guardian_dialog_context.h"

#include "framework/ui/ui_commands.h"
#include "gamedata/session/application_signals.h"
#include "guides/dialog/dialog_bindings.h"
#include "guides/dialog/dialog_commands.h"
#include "guides/dialog/dialog_ui.h"
#include "guides/dialog/guardian_commands.h"
#include "guides/guardians/guardian_dialog_commands.h"
#include "world/camera/camera_commands.h"
#include "world/camera/camera_signals.h"

// clang-format off
namespace wf {

void GuardianDialogContext::SetBindings() {
    Context::SetBindings();
    BindDialogState(*this);

    // The analytic step sends the key that the step before it writes, so it has to stay behind it.
    On<EnterContextSignal>()
        .Do<LookAtGuardianCommand>()
        .Do<ResetDialogStatusCommand>()
        .Do<SetDialogStatusToGuardianDialogCommand>()
        .Do<RecordGuardianAnalyticCommand>();

    // Leaving takes the box down too, so this does not depend on a finish or cancel having come
    // first.
    On<LeaveContextSignal>()
        .Do<ResetCameraLookAtCommand>()
        .Do<DestroyUIViewRefCommand<IDialogUI>>(UIDestroyMode::Popout);

    On<ApplicationBackEvent>()
        .Dispatch<DialogCanceledEvent>();

    On<CameraLookAtCompletedEvent>()
        .Do<InstantiateDialogUICommand>("GuardianDialogUI")
        .Do<UpdateDialogUICommand>()
        .Do<PlayGuardianTalkAnimationCommand>();

    // A response of its own, so that its abort leaves the one above, which makes the box,
    // untouched.
    On<CameraLookAtCompletedEvent>()
        .Do<AbortIfSkipDialogIsDisabledCommand>()
        .Dispatch<DialogFinishedEvent>();

    On<DialogNextEvent>()
        .Do<UpdateDialogUICommand>()
        .Do<PlayGuardianTalkAnimationCommand>();

    // Only this way out dispatches the trigger and writes the logs; a cancelled dialog goes
    // without them.
    On<DialogFinishedEvent>()
        .Do<DispatchDialogTriggerCommand>()
        .Do<UpdateGameStateModelGuardianLogsCommand>()
        .Do<UpdateGameStateModelDialogLogsCommand>()
        .Do<DestroyUIViewRefCommand<IDialogUI>>(UIDestroyMode::Popout);

    On<DialogUIInvisibleEvent>()
        .Do<AbortIfDialogHasElevatorTeleportCommand>(CommandCondition::IsTrue)
        .Dispatch<DialogDoneEvent>();

    // Runs after the first response has left this state: it injects from the bindings the state last had.
    On<DialogUIInvisibleEvent>()
        .Do<AbortIfDialogHasElevatorTeleportCommand>(CommandCondition::IsFalse)
        .Do<RequestTeleportToElevatorCommand>();

    On<DialogCanceledEvent>()
        .Do<DestroyUIViewRefCommand<IDialogUI>>(UIDestroyMode::Popout);

    // Cancelled while the camera still turns, there is no box to go: the dialog ends as if it had.
    On<DialogCanceledEvent>()
        .Do<AbortIfDialogStartedCommand>()
        .Dispatch<DialogUIInvisibleEvent>();
}

}  // namespace wf
