/*
 * Wires the signals of one quest dialog into chains of commands. Entering turns the camera to the
 * item and opens the first sentence; each next event brings another. Finishing gives the item and
 * cancelling doesn't, but both only pop out the UI: DialogDoneEvent comes from the chain on
 * DialogUIInvisibleEvent.
 */
#include "guides/quests/quest_dialog_context.h"

#include "framework/ui/ui_commands.h"
#include "gamedata/session/application_signals.h"
#include "guides/dialog/dialog_bindings.h"
#include "guides/dialog/dialog_commands.h"
#include "guides/dialog/dialog_ui.h"
#include "guides/quests/quest_commands.h"
#include "world/camera/camera_commands.h"

// clang-format off
namespace wf {

void QuestDialogContext::SetBindings() {
    Context::SetBindings();
    BindDialogState(*this);
    Bind<QuestDialogStatus>();

    // The status has to be reset before the dialog key is set, and the key set before the first
    // sentence is asked for.
    On<EnterContextSignal>()
        .Do<LookAtQuestItemCommand>()
        .Do<ResetDialogStatusCommand>()
        .Do<ResetQuestStatusCommand>()
        .Do<SetDialogStatusToQuestItemQuestDialogCommand>()
        .Do<InstantiateDialogUICommand>("SystemDialogUI")
        .Do<UpdateQuestDialogUICommand>();

    // A chain of its own, so that its abort doesn't cut the opening short.
    On<EnterContextSignal>()
        .Do<AbortIfSkipDialogIsDisabledCommand>()
        .Dispatch<DialogFinishedEvent>();

    // Cancelling leaves the camera turned to the item, so it is reset here.
    On<LeaveContextSignal>()
        .Do<DestroyUIViewRefCommand<IDialogUI>>(UIDestroyMode::Popout)
        .Do<ResetCameraLookAtCommand>();

    On<ApplicationBackEvent>()
        .Dispatch<DialogCanceledEvent>();

    On<DialogNextEvent>()
        .Do<UpdateQuestDialogUICommand>();

    // No dialog log: a quest dialog is not counted.
    On<DialogFinishedEvent>()
        .Do<AddQuestItemToInventoryCommand>()
        .Do<DispatchDialogTriggerCommand>()
        .Do<ResetCameraLookAtCommand>()
        .Do<DestroyUIViewRefCommand<IDialogUI>>(UIDestroyMode::Popout);

    // After a cancel the list of given items is still empty, so no pickup is shown and the chain
    // goes straight on.
    On<DialogUIInvisibleEvent>()
        .Do<UpdateQuestItemsCommand>()
        .Do<SpawnQuestAnimationIfNeededCommand>()
        .Dispatch<DialogDoneEvent>();

    On<DialogCanceledEvent>()
        .Do<DestroyUIViewRefCommand<IDialogUI>>(UIDestroyMode::Popout);
}

}  // namespace wf
// clang-format on
