/*
 * Wires the sync state together: each signal starts a chain of commands, and an abort ends only
 * the chain it stands in. For a logged-in user, entering creates the views and starts the check,
 * whose outcome leads to the cloud's summary, then to the conflict view if the player must choose.
 * The answer starts a transfer, which ends in agreement or in the error panel. Guests and offline
 * users skip all of this and finish after a second.
 */
#include "online/sync/sync_game_save_context.h"

#include "framework/helpers/wait_commands.h"
#include "framework/ui/ui_commands.h"
#include "online/sync/check_commands.h"
#include "online/sync/sync_status.h"
#include "online/sync/sync_views.h"
#include "online/sync/transfer_commands.h"
#include "online/user/login_background.h"
#include "online/user/user_commands.h"

namespace wf {

// Binds in the root what has to outlive a single sync state: the status, the transfer service and
// the finishing event.
void BindSync(Context& root) {
    root.Bind<GameSaveSyncFinishedEvent>();
    root.Bind<SyncGameSaveStatus>();
    root.Bind<IGameSaveSyncService, GameSaveSyncService>();
}

// clang-format off
void SyncGameSaveContext::SetBindings() {
    Context::SetBindings();
    Bind<CheckGameSaveSyncFailedEvent>();
    Bind<CheckGameSaveSyncFinished>();
    Bind<GameSaveSyncFailedEvent>();
    Bind<GameSaveSyncAgreedEvent>();
    Bind<HandleSyncSignal>();
    Bind<ShowGameSyncReminderEvent>();
    // These references start out empty. A view enters itself when it is initialized, and commands
    // reach it through here.
    Bind<Ref<ISyncGameUI>>();
    Bind<Ref<ISyncLoadUI>>();
    Bind<Ref<ISyncDoneUI>>();
    Bind<Ref<ICloudReminderPopupUI>>();

    On<EnterContextSignal>()
        .Do<CreateDirectoriesIfNeededCommand>();

    // Reuses a login background that is already there instead of laying a second one over it.
    On<EnterContextSignal>()
        .Do<AbortIfLoginBackgroundIsNotNullCommand>()
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/Login/LoginBackgroundUI", CanvasLayer::Overlay);

    // The choice view is created before the check because both the conflict and the error chain
    // call it through its reference. The tries are reset here, at the start, and not in the check,
    // which also runs again on a retry.
    On<EnterContextSignal>()
        .Do<AbortIfLoginIsNotCommand>(LoginStatus::USER)
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/SyncGameSaveUI", CanvasLayer::Overlay)
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/Login/SyncLoadUI", CanvasLayer::Overlay)
        .Do<ResetCheckSyncTriesCommand>()
        .Do<CheckGameSaveSyncCommand>();

    // The three login chains each test for a different status, so at most one of them gets past
    // its first step.
    On<EnterContextSignal>()
        .Do<AbortIfLoginIsNotCommand>(LoginStatus::USER_OFFLINE)
        .Do<WaitForSecondsCommand>(1.f)
        .Dispatch<GameSaveSyncFinishedEvent>();

    On<EnterContextSignal>()
        .Do<AbortIfLoginIsNotCommand>(LoginStatus::GUEST)
        .Do<WaitForSecondsCommand>(1.f)
        .Dispatch<GameSaveSyncFinishedEvent>();

    On<ShowGameSyncReminderEvent>()
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/CloudReminderPopupUI", CanvasLayer::Overlay);

    // The choice is written to the save before the check starts, and the reminder is switched off
    // with either answer.
    On<PopupCloudReminderYesEvent>()
        .Do<DestroyUIViewRefCommand<ICloudReminderPopupUI>>(UIDestroyMode::Popout)
        .Do<SetCloudSyncCommand>(true)
        .Do<SetShowCloudReminderCommand>(false)
        .Do<WaitForSecondsCommand>(1.f)
        .Do<CheckGameSaveSyncCommand>();

    On<PopupCloudReminderNoEvent>()
        .Do<DestroyUIViewRefCommand<ICloudReminderPopupUI>>(UIDestroyMode::Popout)
        .Do<SetShowCloudReminderCommand>(false)
        .Do<WaitForSecondsCommand>(1.f)
        .Dispatch<GameSaveSyncFinishedEvent>();

    // The summary is fetched only when the check has not already settled the matter.
    On<CheckGameSaveSyncFinished>()
        .Do<AbortIfNoSyncNeededCommand>()
        .Do<DownloadCloudMetaInfoCommand>();

    // The loading view has to go before the choice is shown. If the local save wins, the chain
    // stops here and the player is not asked.
    On<DownloadCloudMetaFinishedEvent>()
        .Do<AbortIfLocalIsBetterCommand>()
        .Do<DestroyUIViewRefCommand<ISyncLoadUI>>(UIDestroyMode::Instant)
        .Do<ShowSyncConflictUICommand>();

    On<HandleSyncSignal>()
        .Do<HandleSyncCommand>();

    // A sync that the player asked for ends with a word that it worked.
    On<GameSaveSyncAgreedEvent>()
        .Do<AbortIfManualSyncIsNotCommand>(true)
        .Do<DestroyUIViewRefCommand<ISyncLoadUI>>(UIDestroyMode::Instant)
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/SyncDoneUI", CanvasLayer::Overlay)
        .Do<WaitForSecondsCommand>(2.f)
        .Dispatch<GameSaveSyncFinishedEvent>();

    // The counterpart of the chain above, with the opposite argument: a sync that nobody asked for
    // finishes without a message or a wait.
    On<GameSaveSyncAgreedEvent>()
        .Do<AbortIfManualSyncIsNotCommand>(false)
        .Dispatch<GameSaveSyncFinishedEvent>();

    // The error panel belongs to the choice view, and its answer comes back as
    // `HandleFailedSyncSignal`.
    On<GameSaveSyncFailedEvent>()
        .Do<DestroyUIViewRefCommand<ISyncLoadUI>>(UIDestroyMode::Instant)
        .Do<ShowCloudErrorCommand>();

    On<HandleFailedSyncSignal>()
        .Do<HandleFailedSyncCommand>();

    On<CheckGameSaveSyncFailedEvent>()
        .Do<HandleFailedCheckCommand>();

    On<DownloadCloudMetaFailedEvent>()
        .Do<HandleFailedCheckCommand>();

    // The tries are not reset in this chain, since `HandleFailedSyncCommand` sets them to zero
    // before it sends this event.
    On<RetryCheckGameSaveSyncEvent>()
        .Do<CheckGameSaveSyncCommand>();

    On<LeaveContextSignal>()
        .Do<DestroyUIViewRefCommand<ISyncLoadUI>>(UIDestroyMode::Instant)
        .Do<DestroyUIViewRefCommand<ISyncDoneUI>>(UIDestroyMode::Popout)
        .Do<DestroyUIViewRefCommand<ILoginBackgroundUI>>(UIDestroyMode::Popout)
        .Do<DestroyUIViewRefCommand<ISyncGameUI>>(UIDestroyMode::Popout);
}
// clang-format on

}  // namespace wf
