/*
 * Wires the signals of one dialog visit to chains of commands. Entering resets the status, selects
 * the area's dialog and shows its view; each next event refreshes that view. Finishing and
 * cancelling both pop the view out, and `DialogDoneEvent` follows only from
 * `DialogUIInvisibleEvent`, not from the endings themselves.
 */
#include "guides/dialog/system_dialog_context.h"

#include "framework/ui/ui_commands.h"
#include "gamedata/session/application_signals.h"
#include "guides/dialog/dialog_bindings.h"
#include "guides/dialog/dialog_commands.h"
#include "guides/dialog/dialog_ui.h"

// clang-format off
namespace wf {

void SystemDialogContext::SetBindings() {
    Context::SetBindings();
    BindDialogState(*this);

    On<EnterContextSignal>()
        .Do<ResetDialogStatusCommand>()
        .Do<SetDialogStatusToAreaSystemDialogCommand>()
        .Do<InstantiateDialogUICommand>("SystemDialogUI")
        .Do<UpdateDialogUICommand>();

    // A chain of its own, so that its abort stops only the dispatch below and not the chain that
    // shows the view.
    On<EnterContextSignal>()
        .Do<AbortIfSkipDialogIsDisabledCommand>()
        .Dispatch<DialogFinishedEvent>();

    On<LeaveContextSignal>()
        .Do<DestroyUIViewRefCommand<IDialogUI>>(UIDestroyMode::Popout);

    On<ApplicationBackEvent>()
        .Dispatch<DialogCanceledEvent>();

    On<DialogNextEvent>()
        .Do<UpdateDialogUICommand>();

    On<DialogFinishedEvent>()
        .Do<DispatchDialogTriggerCommand>()
        .Do<UpdateGameStateModelDialogLogsCommand>()
        .Do<DestroyUIViewRefCommand<IDialogUI>>(UIDestroyMode::Popout);

    On<DialogUIInvisibleEvent>()
        .Dispatch<DialogDoneEvent>();

    // Unlike finishing, cancelling dispatches no trigger and writes no dialog log.
    On<DialogCanceledEvent>()
        .Do<DestroyUIViewRefCommand<IDialogUI>>(UIDestroyMode::Popout);
}

}  // namespace wf
