/*
 * Wires the state in which the player stands in the street: signals and shared references are
 * bound first, then responses that tie a signal to a chain of commands. The steps of a chain run
 * in order, and a step that aborts ends its own chain while other responses to the same signal
 * still run. That is why alternatives stand as separate responses with opposite guards. Entry
 * chains begin with OnEntry, which adds a check that the context is still there. Much of what
 * entry shows or starts is taken back by the responses in BindLeaving, so the two must be changed
 * together.
 */
#include "shell/idle/idle_context.h"

#include "progression/my_progress/my_progress_commands.h"
#include "progression/my_progress/my_progress_popup.h"

#include "analytics/analytics_commands.h"
#include "framework/helpers/wait_commands.h"
#include "framework/ui/ui_commands.h"
#include "gamedata/save/save_commands.h"
#include "graffiti/surface/wall.h"
#include "graffiti/surface/wall_commands.h"
#include "guides/dialog/dialog_ui.h"
#include "guides/dialog/guardian.h"
#include "guides/dialog/guardian_commands.h"
#include "guides/guardians/guardian_dialog_context.h"
#include "guides/quests/quest_commands.h"
#include "journal/liveliness_commands.h"
#include "journal/pages/page.h"
#include "online/connectivity/connectivity_commands.h"
#include "online/connectivity/connectivity_views.h"
#include "phone/photohunts/photo_hunt_commands.h"
#include "progression/inventory/inventory_commands.h"
#include "progression/inventory/inventory_hud_commands.h"
#include "progression/missions/mission_commands.h"
#include "progression/rewards/reward_commands.h"
#include "progression/titles/title_commands.h"
#include "progression/xp/xp_commands.h"
#include "social/messaging/messaging_commands.h"
#include "social/messaging/messaging_signals.h"
#include "social/sharedwalls/shared_wall_lock_commands.h"
#include "social/sharedwalls/shared_wall_signals.h"
#include "social/sharedwalls/shared_wall_views.h"
#include "tutorial/tutorial_commands.h"
#include "tutorial/tutorial_navigation.h"
#include "world/actors/trigger_commands.h"
#include "world/areas/area_commands.h"
#include "world/areas/area_signals.h"
#include "world/areas/current_area_commands.h"
#include "world/audio/audio_commands.h"
#include "world/camera/camera_commands.h"
#include "world/camera/camera_signals.h"
#include "world/entrances/entrance_commands.h"
#include "world/entrances/obstruction_guards.h"
#include "world/hints/hint_commands.h"
#include "world/hints/notice.h"
#include "world/hud/pause_button.h"
#include "world/input/movement_commands.h"
#include "world/input/movement_guards.h"
#include "world/input/movement_input_view.h"
#include "world/input/movement_signals.h"
#include "world/input/touch_signals.h"
#include "world/phases/phase_switch_commands.h"
#include "world/signposts/signpost_commands.h"

// clang-format off
namespace wf {

// The signals and references come before the groups of responses that use them; a new signal or
// view reference of this state belongs in the upper block.
void IdleContext::SetBindings() {
    Context::SetBindings();
    Bind<MovementInputStartEvent>();
    Bind<MovementInputUpdateEvent>();
    Bind<MovementInputEndEvent>();
    Bind<SwitchAreaLeftInputEvent>();
    Bind<SwitchAreaRightInputEvent>();
    Bind<SharedWallCheckLocksEvent>();
    Bind<SharedWallNotificationCancelEvent>();
    Bind<SharedWallPoll>();
    Bind<Ref<IMovementInput>>();
    Bind<Ref<IDisconnectedUI>>();
    Bind<Ref<IReconnectPopupUIView>>();
    Bind<IdleHintStatus>();
    Bind<ObstructionHintStatus>();
    Bind<GuardianApproachedEvent>();
    Bind<Ref<IDialogGreetingUI>>();

    BindEntry();
    BindLeaving();
    BindBackpack();
    BindConnection();
    BindMovement();
    BindWisdoms();
    BindWalls();
    BindTriggers();
    BindEntrances();
    BindHints();
    BindGuardians();
    BindQuestItems();
    BindMessages();
    BindSharedWalls();
    BindPhotoHunts();
}

// Common start of the entry responses. One of them may already have led out of the state, and the
// check then keeps the later ones from setting up a street that is gone. A response that must run
// even so starts from On<EnterContextSignal>() directly, as the save does.
ICommandBinder IdleContext::OnEntry() {
    return On<EnterContextSignal>().Do<AbortIfContextIsRemovedCommand>();
}

// Each response stands on its own, but their order is kept: the indicators are filled before the obstruction hint
// refreshes them, the message widget asks about the talking guardian before his response clears the flag, the
// experience is granted before the save, and the title's popup, which leaves the state, comes last.
void IdleContext::BindEntry() {
    OnEntry()
        .Do<ActivateNextUITutorialCommand>();

    OnEntry()
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/DisconnectedUI", CanvasLayer::Overlay);

    // Several steps here have their opposite in BindLeaving: the paint indicator and the wall
    // visual are switched with false there, the particles stopped, the area indicators hidden and
    // the movement input destroyed. A step added here that shows something needs its counterpart
    // there.
    OnEntry()
        .Do<SetCurrentAreaWallPaintIndicatorCommand>(true)
        .Do<UpdatePageWallVisualCommand>(true)
        .Do<SetPauseButtonEnabledCommand>(true)
        .Do<DispatchAreaGroupEnteredEventIfNeededCommand>()
        .Do<ResetCameraZoomCommand>(false)
        .Do<SetNextAreaIndicatorTextCommand>()
        .Do<PlayPhaseProgressionParticlesOfPageOfCurrentArea>()
        .Dispatch<RefreshMessagesEvent>()
        .Do<RepositionCitySoundCommand>()
        .InstantiateView<SingleTouchMovementInputView>()
        .Do<UpdateCameraZoomValuesCommand>();

    OnEntry()
        .Do<ToggleTutorialNavigationCommand>(true, false);

    OnEntry()
        .Do<SetInventoryButtonOpenedCommand>(false);

    // Missions already active are checked first, so this pass does not include those that the
    // second step adds.
    OnEntry()
        .Do<CheckActiveMissionsCommand>()
        .Do<AddNewMissionsIfNeededCommand>();

    OnEntry()
        .Do<CheckPathRewardsCommand>();

    OnEntry()
        .Do<UpdatePhotoHuntNearbyIndicatorCommand>();

    // The same change as on InternetDisconnectedEvent, for a connection that was already gone when
    // the player entered.
    OnEntry()
        .Do<AbortIfInternetAvailableCommand>()
        .Do<AbortIfNotLoggedInCommand>()
        .Do<SetUserStatusCommand>(LoginStatus::USER_OFFLINE);

    // Offers to reconnect only to a player who is logged in but not online while the internet is
    // available. The first guard keeps a second popup from being stacked on an open one.
    OnEntry()
        .Do<AbortIfReconnectPopupIsOpenCommand>()
        .Do<AbortIfNotLoggedInCommand>()
        .Do<AbortIfInternetUnavailableCommand>()
        .Do<AbortIfOnlineUserCommand>()
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/ReconnectPopupUI", CanvasLayer::Overlay);

    // The flag is tested, the XP sent and the flag cleared, in this order. The next entry finds it
    // false and stops at the first step, so a block is paid for once each time the flag is raised.
    // Clearing it earlier in the chain would not stop this grant, but leaving it out would repeat
    // the grant on each entry.
    OnEntry()
        .Do<AbortIfBlockStatusGiveXPIsFalseCommand>()
        .Do<AddXPCommand>(XPModel::XP_FOR_NEW_BLOCK, XPReason::newblock)
        .Do<ResetBlockStatusGiveXPCommand>();

    // Shown once something is owned, never in a cinematic; only mission news lights its badge.
    OnEntry()
        .Do<AbortIfNewItemInInventoryCommand>(CommandCondition::IsFalse)
        .Do<SetInventoryNewIndicatorVisibleCommand>(true, false);

    // Takes the opposite condition to the response above, so one of the two runs through and the
    // badge is set on entry either way. With a new item the first lights it and this one aborts.
    OnEntry()
        .Do<AbortIfNewItemInInventoryCommand>(CommandCondition::IsTrue)
        .Do<SetInventoryNewIndicatorVisibleCommand>(false, false);

    // Needs both an area that is not cinematic and an unlocked item. If only the item is missing,
    // neither this response nor the next one touches the button, and it stays as it was.
    OnEntry()
        .Do<AbortIfCurrentAreaIsCinematicCommand>()
        .Do<AbortIfNoItemUnlockedCommand>()
        .Do<SetInventoryButtonEnabledCommand>(true)
        .Do<SetInventoryButtonVisibleCommand>(true, false);

    OnEntry()
        .Do<AbortIfCurrentAreaIsNotCinematicCommand>()
        .Do<SetInventoryButtonEnabledCommand>(false)
        .Do<SetInventoryButtonVisibleCommand>(false, false);

    // An area with an automatic transition but no title screen passes neither this response nor
    // the next. The button then keeps its state, which BindLeaving set to hidden at the end of the
    // last stay.
    OnEntry()
        .Do<AbortIfAreaHasAutoTransistionCommand>()
        .Do<AbortIfAreaTitleScreenCommand>(CommandCondition::IsAvailable)
        .Do<SetPauseButtonVisibleCommand>(true, false);

    OnEntry()
        .Do<AbortIfAreaTitleScreenCommand>(CommandCondition::IsUnavailable)
        .Do<SetPauseButtonVisibleCommand>(false, false);

    // A single guard is enough to withhold the widget. The last one is the opposite of the first
    // guard in the next response, so entry does not set up both the widget and a guardian's
    // greeting.
    OnEntry()
        .Do<AbortIfItemIsLockedCommand>(InventoryItem::Messaging)
        .Do<AbortIfCurrentAreaIsCinematicCommand>()
        .Do<AbortIfAreaHasAutoTransistionCommand>()
        .Do<AbortIfAutoTalkToGuardianCommand>()
        .Do<AbortIfUITutorialStatusIsActiveCommand>()
        .Do<AbortIfGuardianInCurrentAreaCommand>()
        .Do<DisplayMessageWidgetCommand>();

    // Creates the greeting before the response further down that shows it, so it must stay ahead
    // of that one. BindLeaving destroys it under the same guard.
    OnEntry()
        .Do<AbortIfNoGuardianInCurrentAreaCommand>()
        .Do<InstantiateDialogGreetingUICommand>();

    OnEntry()
        .Do<AbortIfAreaHasNoAutoBlockSwitchCommand>()
        .Do<DispatchRequestBlockOfAreaAutoSwitchCommand>();

    // The game time is recorded before the phase is requested, so that the switch cannot get ahead
    // of the record.
    OnEntry()
        .Do<AbortIfAreaHasNoAutoPhaseSwitchCommand>()
        .Do<RecordGameTimeToElevatorAnalyticCommand>()
        .Do<DispatchRequestPhaseOfAreaAutoSwitchCommand>();

    // Here the phase comes from the phase switch status and not from the area, hence a guard of
    // its own.
    OnEntry()
        .Do<AbortIfPhaseSwitchStatusPhaseIsEmptyCommand>()
        .Do<DispatchRequestPhaseOfStatusAutoSwitchCommand>();

    OnEntry()
        .Do<RequestMoveToAutoTransitionAreaIfNeededCommand>();

    // Either the guardian greets once he is seen, or, in an area that talks by itself, he begins at once.
    OnEntry()
        .Do<AbortIfGuardianIsOutOfViewCommand>()
        .Do<AbortIfAutoTalkToGuardianCommand>()
        .Do<SetCurrentAreaGuardianVisibleCommand>(true)
        .Do<WaitForSecondsCommand>(1.f)
        .Do<AbortIfGuardianIsOutOfViewCommand>()
        .Do<ShowDialogGreetingUIIfAvailableCommand>();

    // The response above waits a second and then checks the view again, because the player may
    // have walked on meanwhile. This one does neither: it shows the guardian and reports him as
    // approached at once. The opposite guards on talking by himself keep both from running for the
    // same guardian. One in the hall who has already spoken ends the chain before he is made
    // visible.
    OnEntry()
        .Do<AbortIfNotAutoTalkToGuardianCommand>()
        .Do<AbortIfNoGuardianInCurrentAreaCommand>()
        .Do<AbortIfAutoTalkGuardianIsInHallAndHasSpokenCommand>()
        .Do<SetCurrentAreaGuardianVisibleCommand>(true)
        .Dispatch<GuardianApproachedEvent>();

    OnEntry()
        .Do<SetUnlockedEntrancesOfCurrentAreaVisibleIfInViewCommand>();

    // The area's own hint takes precedence: the block's hint further down aborts when the area has
    // one, so at most one of them is started. The node is filled before it is tested, because the
    // spawn response reads its waiting time from it.
    OnEntry()
        .Do<AbortIfAreaIdleHintOfCurrentAreaIsNullCommand>()
        .Do<UpdateIdleHintStatusNodeWithAreaIdleHintOfCurrentAreaCommand>()
        .Do<AbortIfIdleHintStatusNodeIsNullCommand>()
        .Do<DispatchSpawnIdleHintOverTimeEventCommand>();

    // Built like the idle hint above but without a wait: the event leads straight to the response
    // in BindHints that updates the hint.
    OnEntry()
        .Do<AbortIfAreaObstructionHintOfCurrentAreaIsNullCommand>()
        .Do<UpdateObstructionHintStatusNodeWithAreaObstructionHintOfCurrentAreaCommand>()
        .Do<AbortIfObstructionHintStatusNodeIsNullCommand>()
        .Do<DispatchUpdateObstructionHintEventCommand>();

    // The fallback to the block's hint. It needs an area that is not among the block's exceptions,
    // no hint of the area's own and a hint on the block. The second null test covers a node that
    // is still empty after the update.
    OnEntry()
        .Do<AbortIfBlockStatusCurrentAreaIsBlockIdleHintExceptionAreaCommand>()
        .Do<AbortIfAreaIdleHintOfCurrentAreaIsNotNullCommand>()
        .Do<AbortIfBlockIdleHintIsNullCommand>()
        .Do<UpdateIdleHintStatusNodeWithIdleHintCommand>()
        .Do<AbortIfIdleHintStatusNodeIsNullCommand>()
        .Do<DispatchSpawnIdleHintOverTimeEventCommand>();

    // The items are brought up to date before one of them draws attention, so that it is chosen
    // from their present state.
    OnEntry()
        .Do<UpdateQuestItemsCommand>()
        .Do<GrabAttentionQuestItemInAreaCommand>();

    // Also when a guardian who talks by himself has already left the state: the street is kept as it was found.
    On<EnterContextSignal>()
        .Do<SaveGameStateCommand>();

    OnEntry()
        .Do<ShowInventoryNotificationCommand>();

    OnEntry()
        .Do<DispatchCheckLocksEventCommand>();

    OnEntry()
        .Do<ToggleRightArrowTutorialNavigationCommand>(true, false);

    OnEntry()
        .Do<ToggleLeftArrowTutorialNavigationCommand>(true, false);

    OnEntry()
        .Do<AbortIfNoNewTitleCommand>()
        .Dispatch<MyProgressRewardEvent>();
}

// The clearing up is split into many responses so that a guard which stops one, such as the
// missing guardian, does not skip the work of the others. They carry no check for a removed
// context.
void IdleContext::BindLeaving() {
    On<LeaveContextSignal>()
        .Do<ToggleTutorialNavigationCommand>(false, false);

    // The popup may come from the entry response or from a restored connection. Destroying it
    // through its shared reference covers both.
    On<LeaveContextSignal>()
        .Do<DestroyUIViewRefCommand<IReconnectPopupUIView>>(UIDestroyMode::Popout)
        .Do<DestroyUIViewRefCommand<ISharedWallNotification>>(UIDestroyMode::Popout);

    On<LeaveContextSignal>()
        .Do<HideUITutorialCommand>();

    // The camera push is reset here as well as on MovementInputEndEvent, because the player may
    // leave in the middle of a drag.
    On<LeaveContextSignal>()
        .Do<SetPauseButtonVisibleCommand>(false, false)
        .Do<SetCurrentAreaWallPaintIndicatorCommand>(false)
        .Do<UpdatePageWallVisualCommand>(false)
        .Do<SetAreaTitleVisibleCommand>(false)
        .Do<HideAllEntrancesInCurrentAreaCommand>()
        .Do<HideNextAreaIndicatorsCommand>()
        .Do<StopPhaseProgressionParticlesOfPageOfCurrentArea>()
        .Do<DestroyViewRefCommand<IMovementInput>>()
        .Do<ResetCameraPushCommand>();

    On<LeaveContextSignal>()
        .Do<AbortIfNoGuardianInCurrentAreaCommand>()
        .Do<DestroyUIViewRefCommand<IDialogGreetingUI>>(UIDestroyMode::Popout);

    On<LeaveContextSignal>()
        .Do<AbortIfIdleHintUIIsNullCommand>()
        .Do<ResetIdleHintStatusNodeCommand>()
        .Do<DestroyUIViewRefCommand<IIdleHintUI>>(UIDestroyMode::Popout);

    On<LeaveContextSignal>()
        .Do<DestroyUIViewRefCommand<IDisconnectedUI>>(UIDestroyMode::Popout);

    // Resets the node without asking for a visible hint. If none is on screen, the response above
    // stops at its first step, yet a hint may still be waiting out its spawn time. The empty node
    // makes the waiting chain in BindHints abort, so that no hint opens after the player has left.
    On<LeaveContextSignal>()
        .Do<ResetIdleHintStatusNodeCommand>();

    On<LeaveContextSignal>()
        .Do<HidePhotoHuntNearbyIndicatorCommand>();

    // The lock poll belongs to this stay in the street: a later one starts its own.
    On<LeaveContextSignal>()
        .Do<StopSharedWallPollCommand>();
}

// Runs the same chain as the entry response for the button, so that it appears at once and not
// only at the next entry.
void IdleContext::BindBackpack() {
    // The first page brings the journal while the player stands in the street.
    On<PageCollectedEvent>()
        .Do<AbortIfCurrentAreaIsCinematicCommand>()
        .Do<AbortIfNoItemUnlockedCommand>()
        .Do<SetInventoryButtonEnabledCommand>(true)
        .Do<SetInventoryButtonVisibleCommand>(true, false);
}

// The reconnect popup's button is answered by the root, which leaves this state.
void IdleContext::BindConnection() {
    // The connection is tested again although the signal reports a loss, so one that is back by
    // then leaves the status alone.
    On<InternetDisconnectedEvent>()
        .Do<AbortIfInternetAvailableCommand>()
        .Do<AbortIfNotLoggedInCommand>()
        .Do<SetUserStatusCommand>(LoginStatus::USER_OFFLINE);

    // The entry response for this popup also tests for internet; here the signal itself stands for
    // that.
    On<InternetConnectedEvent>()
        .Do<AbortIfReconnectPopupIsOpenCommand>()
        .Do<AbortIfNotLoggedInCommand>()
        .Do<AbortIfOnlineUserCommand>()
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/ReconnectPopupUI", CanvasLayer::Overlay);
}

void IdleContext::BindMovement() {
    On<MovementInputStartEvent>()
        .Do<AbortIfStrafeIsNotEnabledCommand>()
        .Do<InitializeCameraStrafeCommand>();

    // The camera moves first, so the photo hunt indicator and the saved position are taken from
    // where it now stands.
    On<MovementInputUpdateEvent>()
        .Do<AbortIfStrafeIsNotEnabledCommand>()
        .Do<MoveCameraBasedOnSwitchInputCommand>()
        .Do<UpdatePhotoHuntNearbyIndicatorCommand>()
        .Do<UpdateGameSaveAreaPositionCommand>();

    On<MovementInputEndEvent>()
        .Do<AbortIfStrafeIsNotEnabledCommand>()
        .Do<ResetCameraStrafeCommand>(false)
        .Do<ResetCameraPushCommand>();

    On<TutorialArrowTappedEvent>()
        .Do<AbortIfStrafeIsNotEnabledCommand>()
        .Do<WalkAStepCommand>();

    // The arrows are out of the way while the camera strafes, and the next response brings them
    // back when it ends.
    On<CameraStrafedEvent>()
        .Do<ToggleTutorialNavigationCommand>(false, false);

    On<CameraStrafedEndEvent>()
        .Do<ToggleTutorialNavigationCommand>(true, false);

    // Shows both arrows, and the two responses below hide the one on an obstructed side. The order
    // matters: run last, this would switch a hidden arrow on again. With only the left obstructed,
    // the left arrow ends hidden and the right one shown.
    On<CameraUpdateTutorialArrows>()
        .Do<ToggleLeftArrowTutorialNavigationCommand>(true, true)
        .Do<ToggleRightArrowTutorialNavigationCommand>(true, true);

    On<CameraUpdateTutorialArrows>()
        .Do<AbortIfLeftIsNotObstructed>()
        .Do<ToggleLeftArrowTutorialNavigationCommand>(false, true);

    On<CameraUpdateTutorialArrows>()
        .Do<AbortIfRightIsNotObstructed>()
        .Do<ToggleRightArrowTutorialNavigationCommand>(false, true);

    On<CameraPushFactorChangedEvent>()
        .Do<AbortIfStrafeIsNotEnabledCommand>()
        .Do<UpdateNextAreaIndicatorVisibilityCommand>();

    On<AreaTransitionObstructionChangedEvent>()
        .Do<SetNextAreaIndicatorTextCommand>();

    On<CameraReachedStrafeEdgeEvent>()
        .Do<UpdateGameSaveAreaPositionCommand>();

    // A full push is turned into the input event for that side, and the move then goes through
    // four signals. CameraPushedFullyLeftEvent leads to SwitchAreaLeftInputEvent, which asks for a
    // move Backward if a left transition exists, and RequestMoveToAdjacentAreaEvent finally starts
    // it. Right works alike with Forward. Another source of input can thus dispatch the switch
    // event and still pass the transition guard.
    On<CameraPushedFullyLeftEvent>()
        .Dispatch<SwitchAreaLeftInputEvent>();

    On<CameraPushedFullyRightEvent>()
        .Dispatch<SwitchAreaRightInputEvent>();

    On<SwitchAreaLeftInputEvent>()
        .Do<AbortIfNoLeftTransitionExistsCommand>()
        .Do<DispatchRequestMoveToAdjacentAreaCommand>(Direction::Backward);

    On<SwitchAreaRightInputEvent>()
        .Do<AbortIfNoRightTransitionExistsCommand>()
        .Do<DispatchRequestMoveToAdjacentAreaCommand>(Direction::Forward);

    On<RequestMoveToAdjacentAreaEvent>()
        .Do<RequestMoveToAdjacentAreaCommand>();
}

void IdleContext::BindWalls() {
    // The tapped point is stored before the dispatch, so that whoever answers
    // PaintableObjectTappedEvent finds it set.
    On<WallTappedEvent>()
        .Do<AbortIfWallIsNotInAreaCommand>()
        .Do<SetTappedPointInfoCommand>()
        .Dispatch<PaintableObjectTappedEvent>();

    // The notice is for areas without any walls. A tap on a foreign wall in an area that has walls
    // gets neither response.
    On<WallTappedEvent>()
        .Do<AbortIfCurrentAreaHasWallsCommand>()
        .Do<ShowNoticeCommand>("notice-wall-later");
}

void IdleContext::BindTriggers() {
    On<TriggerTapEvent>()
        .Do<DispatchTriggerEventCommand>();
}

void IdleContext::BindEntrances() {
    On<EntranceEnteredViewEvent>()
        .Do<AbortIfAreaEntranceIsNotInAreaCommand>()
        .Do<SetUnlockedEntranceVisibleCommand>(true);

    On<EntranceLeftViewEvent>()
        .Do<AbortIfAreaEntranceIsNotInAreaCommand>()
        .Do<SetUnlockedEntranceVisibleCommand>(false);

    On<EntranceUnlockedEvent>()
        .Do<SetUnlockedEntranceVisibleCommand>(true);

    // Only an entrance of the current area starts a move; a tap on one that belongs elsewhere ends
    // at the guard.
    On<EntranceTappedEvent>()
        .Do<AbortIfAreaEntranceIsNotInAreaCommand>()
        .Do<RequestMoveToAreaOfAreaEntranceCommand>();
}

void IdleContext::BindHints() {
    // The node is reset before the view goes. The IdleHintUIDestroyedEvent responses below fill
    // the node again, and a reset that came after them would wipe what they had set.
    On<TapEvent>()
        .Do<AbortIfIdleHintUIIsNullCommand>()
        .Do<ResetIdleHintStatusNodeCommand>()
        .Do<DestroyUIViewRefCommand<IIdleHintUI>>(UIDestroyMode::Popout);

    // Fills the node again first, since the tap that closed the hint has reset it and the
    // repeating guard reads from it. A hint that does not repeat ends here; a repeating one goes
    // through the same wait as on entry.
    On<IdleHintUIDestroyedEvent>()
        .Do<AbortIfAreaIdleHintOfCurrentAreaIsNullCommand>()
        .Do<UpdateIdleHintStatusNodeWithAreaIdleHintOfCurrentAreaCommand>()
        .Do<AbortIfIdleHintStatusNodeRepeatingIsFalseCommand>()
        .Do<DispatchSpawnIdleHintOverTimeEventCommand>();

    // The same for the block's hint, under the guards used on entry, so an area with a hint of its
    // own does not restart both.
    On<IdleHintUIDestroyedEvent>()
        .Do<AbortIfBlockStatusCurrentAreaIsBlockIdleHintExceptionAreaCommand>()
        .Do<AbortIfAreaIdleHintOfCurrentAreaIsNotNullCommand>()
        .Do<AbortIfBlockIdleHintIsNullCommand>()
        .Do<UpdateIdleHintStatusNodeWithIdleHintCommand>()
        .Do<AbortIfIdleHintStatusNodeRepeatingIsFalseCommand>()
        .Do<DispatchSpawnIdleHintOverTimeEventCommand>();

    // A hint that is still to come must not ask for what the tap has just done.
    On<TriggerTapEvent>()
        .Do<AbortIfIdleHintStatusNodeIsNullCommand>()
        .Do<AbortIfAreaIdleHintOfCurrentAreaIsNullCommand>()
        .Do<UpdateIdleHintStatusNodeWithAreaIdleHintOfCurrentAreaCommand>();

    // The node is tested after the wait and not before, because it may have been reset while the
    // time ran.
    On<SpawnIdleHintOverTimeEvent>()
        .Do<WaitForIdleHintStatusNodeSpawnTimeCommand>()
        .Do<AbortIfIdleHintStatusNodeIsNullCommand>()
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/IdleHintUI", CanvasLayer::UI);

    // The indicator text was set on entry before the obstruction hint was known, so it is set
    // again once the hint has been updated.
    On<UpdateObstructionHintEvent>()
        .Do<AbortIfObstructionHintStatusNodeIsNullCommand>()
        .Do<UpdateObstructionHintOfCurrentAreaCommand>()
        .Do<SetNextAreaIndicatorTextCommand>();
}

}  // namespace wf
