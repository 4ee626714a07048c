/*
 * Wires one stretch of the pigeon's talk: it picks the dialog, shows the box, and reacts to
 * answers and finished dialogs until the box closes. The done and cancel signals only pop the box
 * out; the context itself goes later, when the box reports that it is invisible.
 */
#include "guides/wisdoms/wisdom_dialog_context.h"

#include "framework/core/context_commands.h"
#include "framework/ui/ui_commands.h"
#include "gamedata/session/application_signals.h"
#include "guides/dialog/dialog_bindings.h"
#include "guides/dialog/dialog_commands.h"
#include "guides/dialog/dialog_ui.h"
#include "guides/wisdoms/exercise_run_commands.h"
#include "guides/wisdoms/wisdom.h"

// clang-format off
namespace wf {

void WisdomDialogContext::SetBindings() {
    Context::SetBindings();
    BindDialogState(*this);
    Bind<WisdomDialogDoneEvent>();
    Bind<BeforeExerciseDialogDoneEvent>();
    Bind<AfterExerciseDialogDoneEvent>();

    // The status is set before the box is made and filled, so that the box has a dialog to show
    // from the start.
    On<EnterContextSignal>()
        .Do<SetDialogStatusToExerciseDialogCommand>()
        .Do<InstantiateDialogUICommand>("WisdomDialogUI")
        .Do<UpdateWisdomDialogUICommand>();

    On<DialogNextEvent>()
        .Do<UpdateWisdomDialogUICommand>();

    On<DialogOptionAnsweredEvent>()
        .Do<SetDialogStatusOptionAnsweredCommand>()
        .Do<SetDialogStatusToExerciseDialogCommand>();

    // The finished dialog is logged before the next one is chosen, so the choosing command already
    // finds it in the game state.
    On<DialogFinishedEvent>()
        .Do<DispatchDialogTriggerCommand>()
        .Do<UpdateGameStateModelDialogLogsCommand>()
        .Do<SetDialogStatusToExerciseDialogCommand>();

    On<BeforeExerciseDialogDoneEvent>()
        .Do<DestroyUIViewRefCommand<IDialogUI>>(UIDestroyMode::Popout);

    On<WisdomDialogDoneEvent>()
        .Do<DestroyUIViewRefCommand<IDialogUI>>(UIDestroyMode::Popout);

    On<DialogCanceledEvent>()
        .Do<DestroyUIViewRefCommand<IDialogUI>>(UIDestroyMode::Popout);

    // The back key closes the pigeon's words as the close button does, like every other dialog's.
    On<ApplicationBackEvent>()
        .Dispatch<DialogCanceledEvent>();

    // Removal waits for this signal so that the context outlives the pop-out.
    On<DialogUIInvisibleEvent>()
        .Remove();
}

}  // namespace wf
// clang-format on
