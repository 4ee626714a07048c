/*
 * Carries the game from launch through expansion files, login and sync to a loaded save, a loaded
 * scene and idle. Each stage is a state of the root, and the event that ends it starts the chain
 * leading to the next. Registering, reconnecting, logging out and a manual sync rejoin this path
 * at login or sync, so the save and the scene are loaded again from there. Chains on the same
 * event rely on their order, while an abort ends only the chain it stands in. Popups about saves
 * and storage are routed at the root and do not depend on the current state.
 */
#include "analytics/analytics_commands.h"
#include "framework/helpers/wait_commands.h"
#include "framework/ui/general_button_commands.h"
#include "framework/ui/ui_commands.h"
#include "gamedata/libraries/library_commands.h"
#include "gamedata/localization/localization_commands.h"
#include "gamedata/save/save_commands.h"
#include "gamedata/session/application_commands.h"
#include "gamedata/session/session_commands.h"
#include "journal/journal_commands.h"
#include "online/account/account_commands.h"
#include "online/account/user_context.h"
#include "online/branding/branded_content.h"
#include "online/connectivity/connectivity_commands.h"
#include "online/connectivity/connectivity_views.h"
#include "online/profile/profile_picture_commands.h"
#include "online/sync/sync_commands.h"
#include "online/sync/sync_game_save_context.h"
#include "online/sync/transfer_commands.h"
#include "phone/likes/like_commands.h"
#include "phone/photohunts/photo_hunt_commands.h"
#include "progression/inventory/inventory_hud_commands.h"
#include "progression/missions/mission_commands.h"
#include "progression/rewards/reward_commands.h"
#include "progression/xp/xp_bar_commands.h"
#include "shell/idle/idle_context.h"
#include "shell/root/application_view.h"
#include "shell/root/game_context.h"
#include "shell/root/storage_popups.h"
#include "shell/root/unreadable_save_popup.h"
#include "shell/scenes/load_scene_context.h"
#include "shell/screens/file_expansion/file_expansion_context.h"
#include "shell/screens/pause/pause_context.h"
#include "social/messaging/messaging_signals.h"
#include "social/notifications/notification_service.h"
#include "social/sharedwalls/shared_wall_lock_commands.h"
#include "world/audio/audio_commands.h"
#include "world/camera/camera_commands.h"
#include "world/scenes/scene_commands.h"

// The road from launch to the street: expansion files, login, cloud sync, the save, the scenes, idle.
// clang-format off
namespace wf {
namespace {

void RouteLaunch(Context& root) {
    // This one waits a frame, so that the others have finished before it goes on.
    root.On<EnterContextSignal>()
        .Do<WaitFrameCommand>()
        .Do<SetLanguageStatusCommand>()
        .Do<LoadLocalizationCommand>()
        .Do<InstantiateViewPrefabCommand>("Views/UI/CanvasUI")
        .GotoState<FileExpansionContext>();

    // Past the first launch this chain ends at its first step and leaves the session flags alone.
    // On a first launch the player begins as a guest, until a login clears that flag in
    // RouteLogin.
    root.On<EnterContextSignal>()
        .Do<AbortIfNotFirstTimeCommand>()
        .Do<SetSessionInfoFirstBootCommand>(false)
        .Do<SetSessionInfoGuestCommand>(true)
        .Do<SetSessionInfoDynamicDictionariesCommand>(true);

    root.On<EnterContextSignal>()
        .Do<StartNotificationServiceCommand>();

    root.On<EnterContextSignal>()
        .Do<InitializeSocialSdkCommand>();

    // Builds the views that outlast single states. The canvas was made before FileExpansionContext
    // was entered, so its layers are there to be filled. The camera and its train must both exist
    // before one is added to the other, and the buttons must exist before they are hidden. The
    // routes that go back to login or sync rejoin after this chain, so they do not create these
    // views a second time.
    root.OnChild<FileExpansionContext, FileExpansionFinishedEvent>()
        .Do<InitializeAnalyticsServiceCommand>()
        .InstantiateView<ApplicationView>()
        .InstantiateView<StorageWatchView>()
        .Do<InstantiateViewPrefabCommand>("Views/DebugInput")
        .InstantiateView<InternetReachabilityView>()
        .Do<LoadQuestionLibraryCommand>()
        .Do<LoadDialogLibraryCommand>()
        .Do<LoadWisdomDialogLibraryCommand>()
        .Do<LoadExerciseDialogLibraryCommand>()
        .Do<LoadQuestDialogLibraryCommand>()
        .Do<LoadQuestMetaLibraryCommand>()
        .Do<LoadCreditsCommand>()
        .Do<CheckForBrandedContentCommand>()
        .Do<InstantiateViewPrefabCommand>("Audio/AudioView")
        .Do<InstantiateViewPrefabCommand>("Views/TouchInput")
        .Do<InstantiateViewPrefabCommand>("Views/Camera")
        .Do<InstantiateViewPrefabCommand>("Views/CameraTrain")
        .Do<InstantiateViewPrefabCommand>("Views/PostProcessVolumeView")
        .Do<InstantiateViewPrefabCommand>("Views/Missions")
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/InventoryButtonUI", CanvasLayer::UI)
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/PauseButtonUI", CanvasLayer::UI)
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/NextAreaIndicatorUI", CanvasLayer::UI)
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/Messaging/MessagingWidgetUI", CanvasLayer::UI)
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/AreaTitleUI", CanvasLayer::UI)
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/PhotoHuntNearbyIndicatorUI", CanvasLayer::UI)
        // The tutorial's dimming lies over the strip, so that a tap on the strip cannot slip past a step.
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/XPUI", CanvasLayer::Overlay)
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/UITutorialUI", CanvasLayer::Overlay)
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/TutorialNavigation/TutorialArrows", CanvasLayer::UI)
        .Do<InstantiateViewPrefabCommand>("GlobalConditions/PhaseSwitchConditions")
        .Do<InstantiateViewPrefabCommand>("GlobalConditions/DialogNodeConditions")
        .Do<InstantiateViewPrefabCommand>("GlobalConditions/GlobalTriggersAndActors")
        .Do<InstantiateViewPrefabCommand>("GlobalConditions/DialogToContex")
        .Do<AddCameraToCameraTrainCommand>()
        .Do<SetGeneralButtonsVisibleCommand>(false, false)
        .GotoState<UserContext>();
}

void RouteLogin(Context& root) {
    // Must stay ahead of the next chain, which leaves for the sync: the guest's save has to belong
    // to the user by then. A guest ends here at the first check, keeps the guest flag and still
    // moves on through the next chain.
    root.OnChild<UserContext, GetProfileFinishedEvent>()
        .Do<AbortIfNotLoggedInCommand>()
        .Do<BindUserToGuestSaveCommand>()
        .Do<SetSessionInfoGuestCommand>(false);

    root.OnChild<UserContext, GetProfileFinishedEvent>()
        .Do<SetApplicationStartGameplayTimeCommand>()
        .Do<SendAnalyticsForStartGameCommand>()
        .GotoState<SyncGameSaveContext>();
}

// Each of these saves first: the road reloads the game from its file. Where the player can stay, a chain whose save
// failed goes no further.
void RouteBackOntoTheRoad(Context& root) {
    // Raised by the register popups and by the pause menu's login button. The wish to register is
    // noted only after the save has succeeded, so a failed save leaves both the flag and the
    // current state as they were.
    root.On<NewUserEvent>()
        .Do<SaveGameStateCommand>()
        .Do<AbortIfSaveFailedCommand>(true)
        .Do<SetSessionInfoWantsToRegisterCommand>(true)
        .GotoState<UserContext>();

    root.On<PopupReconnectOkClickedEvent>()
        .Do<SaveGameStateCommand>()
        .Do<AbortIfSaveFailedCommand>(true)
        .GotoState<UserContext>();

    // The time played goes into the game state before the save, and the save is written before the
    // upload. There is no check for a failed save, so the logout goes ahead regardless. The state
    // changes only when LogoutFinishedEvent arrives.
    root.OnChild<PauseContext, LogoutEvent>()
        .Do<SaveTimePlayedToGameStateCommand>()
        .Do<SendAnalyticsForEndGameCommand>()
        .Do<SaveGameStateCommand>()
        .Do<UploadGameSaveCommand>(true)
        .Do<LogoutCommand>();

    root.On<LogoutFinishedEvent>()
        .GotoState<UserContext>();

    // Skips the login and goes straight to the sync. The player does not come back to the pause
    // menu: the finished sync reloads the save and the scene, and that ends in idle.
    root.OnChild<PauseContext, ManualSyncClickedEvent>()
        .Do<AbortIfInternetUnavailableCommand>()
        .Do<SaveGameStateCommand>()
        .Do<AbortIfSaveFailedCommand>(true)
        .Do<SetSyncGameSaveStatusManual>()
        .GotoState<SyncGameSaveContext>();
}

void RouteLoading(Context& root) {
    // LoadGameStateCommand divides this chain: the steps that copy values from the game state must
    // come after it, or they would read what was there before the load. The brand codes are set
    // before the branded content is checked again, and the new prompts before the question library
    // is loaded. A new step that needs the player's data belongs below the load and above the
    // change of state.
    root.OnChild<SyncGameSaveContext, GameSaveSyncFinishedEvent>()
        .Do<DownloadMessageMetaLibraryIfFirstSessionCommand>()
        .Do<ClearLocalNotificationsCommand>()
        .Do<SetOverrideFadeOutCommand>()
        .Do<LoadGameStateCommand>()
        .Do<RecordOneTimeBrandCodeAnalyticsCommand>()
        .Do<SetAudioMutedFromGameStateCommand>()
        .Do<SetActiveBrandCodesFromGameStateCommand>()
        .Do<CheckForBrandedContentCommand>()
        .Do<SetSessionInfoSubmitUsageStatsFromGameStateCommand>()
        .Do<SetSessionInfoNewPromptsFromGameStateCommand>()
        .Do<SetLastSyncTimeGameStateFromStatusCommand>()
        .Do<SetLikeStatusCommand>()
        .Do<LoadMessageMetaLibraryCommand>()
        .Do<LoadQuestionMetaLibraryCommand>()
        .Do<PopulateJournalCommand>()
        .Do<DownloadPhotoHuntCommand>()
        .Do<UnlockDefaultProfilePicturesCommand>()
        .Do<ResetAllDynamicMissionIdentifiersCommand>()
        .Do<AddNewMissionsIfNeededCommand>()
        .Do<LoadDynamicMissionTargetsCommand>()
        .Do<RemoveInvalidMissionsCommand>()
        .Do<RemoveLocalFavoritesCommand>()
        .Do<LoadRewardLibraryCommand>()
        .Do<SetPlayerTitleInXPBarCommand>()
        .Do<SetXPBarNotifyLevelUpVisibleIfRequiredCommand>()
        .Dispatch<RefreshMessagesEvent>()
        .GotoState<LoadSceneContext>();

    root.OnChild<LoadSceneContext, LoadSceneUIPopupDoneEvent>()
        .Do<SetInventoryNewIndicatorVisibleCommand>(false, true)
        .Do<SetGeneralButtonsVisibleCommand>(false, true);

    // The save's lock is read before the street can take a new one; the street does not wait for the portal's answer.
    root.OnChild<LoadSceneContext, LoadSceneUIPopoutDoneEvent>()
        .Do<ClearSharedWallLockIfPossibleCommand>();

    // Kept apart from the lock's chain, so an abort there cannot keep the player out of the
    // street.
    root.OnChild<LoadSceneContext, LoadSceneUIPopoutDoneEvent>()
        .GotoState<IdleContext>();

    root.On<UnreadableSaveEvent>()
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/UnreadableSavePopupUI", CanvasLayer::Overlay);

    root.On<UnreadableSaveOkClickedEvent>()
        .Do<DestroyUIViewRefCommand<IUnreadableSavePopupUI>>(UIDestroyMode::Popout);

    // An unreadable save is only announced and its popup closed again, whereas the one button
    // routed for this popup quits the application.
    root.On<UnopenableSaveEvent>()
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/UnopenableSavePopupUI", CanvasLayer::Overlay);

    root.On<UnopenableSaveQuitClickedEvent>()
        .Do<QuitApplicationCommand>();
}

// Told whenever it happens, in play as much as while loading.
void RouteStorage(Context& root) {
    // Removing the old popup first keeps them from piling up: a second event before the first is
    // answered replaces the popup, and one OK closes it. On the first event there is none to
    // remove, so the destroy step has to cope with that.
    root.On<StorageTroubleEvent>()
        .Do<DestroyUIViewRefCommand<IStorageTroublePopupUI>>(UIDestroyMode::Instant)
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/StorageTroublePopupUI", CanvasLayer::Overlay);

    root.On<StorageTroubleOkClickedEvent>()
        .Do<DestroyUIViewRefCommand<IStorageTroublePopupUI>>(UIDestroyMode::Popout);

    // Follows the same replace-then-open order, with a view type of its own, so a storage popup
    // and a wall popup can be open together and are answered separately.
    root.On<UnreadableWallEvent>()
        .Do<DestroyUIViewRefCommand<IUnreadableWallPopupUI>>(UIDestroyMode::Instant)
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/UnreadableWallPopupUI", CanvasLayer::Overlay);

    root.On<UnreadableWallOkClickedEvent>()
        .Do<DestroyUIViewRefCommand<IUnreadableWallPopupUI>>(UIDestroyMode::Popout);
}

}  // namespace

// The five functions listen to different events, so the order of these calls does not matter. The
// order of the chains inside them does.
void RouteStartup(Context& root) {
    RouteLaunch(root);
    RouteLogin(root);
    RouteLoading(root);
    RouteStorage(root);
    RouteBackOntoTheRoad(root);
}

}  // namespace wf
