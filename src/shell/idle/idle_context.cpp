#include "shell/idle/idle_context.h"

#include "diagnostics/analytics_commands.h"
#include "framework/ui/ui_commands.h"
#include "gamedata/save/save_commands.h"
#include "graffiti/surface/wall.h"
#include "graffiti/surface/wall_commands.h"
#include "guides/tutorial/tutorial_commands.h"
#include "guides/tutorial/tutorial_navigation.h"
#include "online/connectivity/connectivity_commands.h"
#include "online/connectivity/connectivity_views.h"
#include "progression/xp/xp_commands.h"
#include "world/areas/area_commands.h"
#include "world/areas/area_signals.h"
#include "world/areas/current_area_commands.h"
#include "world/audio/audio_commands.h"
#include "world/camera/camera_commands.h"
#include "world/camera/camera_signals.h"
#include "world/hud/pause_button.h"
#include "world/input/movement_commands.h"
#include "world/input/movement_guards.h"
#include "world/input/movement_input_view.h"
#include "world/input/movement_signals.h"
#include "world/phases/phase_switch_commands.h"

// clang-format off
namespace wf {

void IdleContext::SetBindings() {
    Context::SetBindings();
    Bind<MovementInputStartEvent>();
    Bind<MovementInputUpdateEvent>();
    Bind<MovementInputEndEvent>();
    Bind<SwitchAreaLeftInputEvent>();
    Bind<SwitchAreaRightInputEvent>();
    Bind<Ref<IMovementInput>>();
    Bind<Ref<IDisconnectedUI>>();
    Bind<Ref<IReconnectPopupUIView>>();

    BindEntry();
    BindLeaving();
    BindConnection();
    BindMovement();
    BindWalls();
}

ICommandBinder IdleContext::OnEntry() {
    return On<EnterContextSignal>().Do<AbortIfContextIsRemovedCommand>();
}

void IdleContext::BindEntry() {
    OnEntry()
        .Do<ActivateNextUITutorialCommand>();

    OnEntry()
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/DisconnectedUI", CanvasLayer::Overlay);

    OnEntry()
        .Do<SetCurrentAreaWallPaintIndicatorCommand>(true)
        .Do<SetPauseButtonEnabledCommand>(true)
        .Do<DispatchAreaGroupEnteredEventIfNeededCommand>()
        .Do<ResetCameraZoomCommand>(false)
        .Do<RepositionCitySoundCommand>()
        .InstantiateView<SingleTouchMovementInputView>()
        .Do<UpdateCameraZoomValuesCommand>();

    OnEntry()
        .Do<ToggleTutorialNavigationCommand>(true, false);

    OnEntry()
        .Do<AbortIfInternetAvailableCommand>()
        .Do<AbortIfNotLoggedInCommand>()
        .Do<SetUserStatusCommand>(LoginStatus::USER_OFFLINE);

    OnEntry()
        .Do<AbortIfReconnectPopupIsOpenCommand>()
        .Do<AbortIfNotLoggedInCommand>()
        .Do<AbortIfInternetUnavailableCommand>()
        .Do<AbortIfOnlineUserCommand>()
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/ReconnectPopupUI", CanvasLayer::Overlay);

    OnEntry()
        .Do<AbortIfBlockStatusGiveXPIsFalseCommand>()
        .Do<AddXPCommand>(XPModel::XP_FOR_NEW_BLOCK, XPReason::newblock)
        .Do<ResetBlockStatusGiveXPCommand>();

    OnEntry()
        .Do<AbortIfAreaHasAutoTransistionCommand>()
        .Do<AbortIfAreaTitleScreenCommand>(CommandCondition::IsAvailable)
        .Do<SetPauseButtonVisibleCommand>(true, false);

    OnEntry()
        .Do<AbortIfAreaTitleScreenCommand>(CommandCondition::IsUnavailable)
        .Do<SetPauseButtonVisibleCommand>(false, false);

    OnEntry()
        .Do<AbortIfAreaHasNoAutoBlockSwitchCommand>()
        .Do<DispatchRequestBlockOfAreaAutoSwitchCommand>();

    OnEntry()
        .Do<AbortIfAreaHasNoAutoPhaseSwitchCommand>()
        .Do<RecordGameTimeToElevatorAnalyticCommand>()
        .Do<DispatchRequestPhaseOfAreaAutoSwitchCommand>();

    OnEntry()
        .Do<AbortIfPhaseSwitchStatusPhaseIsEmptyCommand>()
        .Do<DispatchRequestPhaseOfStatusAutoSwitchCommand>();

    OnEntry()
        .Do<RequestMoveToAutoTransitionAreaIfNeededCommand>();

    On<EnterContextSignal>()
        .Do<SaveGameStateCommand>();

    OnEntry()
        .Do<ToggleRightArrowTutorialNavigationCommand>(true, false);

    OnEntry()
        .Do<ToggleLeftArrowTutorialNavigationCommand>(true, false);
}

void IdleContext::BindLeaving() {
    On<LeaveContextSignal>()
        .Do<ToggleTutorialNavigationCommand>(false, false);

    On<LeaveContextSignal>()
        .Do<DestroyUIViewRefCommand<IReconnectPopupUIView>>(UIDestroyMode::Popout);

    On<LeaveContextSignal>()
        .Do<HideUITutorialCommand>();

    On<LeaveContextSignal>()
        .Do<SetPauseButtonVisibleCommand>(false, false)
        .Do<SetCurrentAreaWallPaintIndicatorCommand>(false)
        .Do<DestroyViewRefCommand<IMovementInput>>()
        .Do<ResetCameraPushCommand>();

    On<LeaveContextSignal>()
        .Do<DestroyUIViewRefCommand<IDisconnectedUI>>(UIDestroyMode::Popout);
}

// The reconnect popup's button is answered by the root, which leaves this state.
void IdleContext::BindConnection() {
    On<InternetDisconnectedEvent>()
        .Do<AbortIfInternetAvailableCommand>()
        .Do<AbortIfNotLoggedInCommand>()
        .Do<SetUserStatusCommand>(LoginStatus::USER_OFFLINE);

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

    On<MovementInputUpdateEvent>()
        .Do<AbortIfStrafeIsNotEnabledCommand>()
        .Do<MoveCameraBasedOnSwitchInputCommand>()
        .Do<UpdateGameSaveAreaPositionCommand>();

    On<MovementInputEndEvent>()
        .Do<AbortIfStrafeIsNotEnabledCommand>()
        .Do<ResetCameraStrafeCommand>(false)
        .Do<ResetCameraPushCommand>();

    On<CameraStrafedEvent>()
        .Do<ToggleTutorialNavigationCommand>(false, false);

    On<CameraStrafedEndEvent>()
        .Do<ToggleTutorialNavigationCommand>(true, false);

    On<CameraReachedStrafeEdgeEvent>()
        .Do<UpdateGameSaveAreaPositionCommand>();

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
    On<WallTappedEvent>()
        .Do<AbortIfWallIsNotInAreaCommand>()
        .Do<SetTappedPointInfoCommand>()
        .Dispatch<PaintableObjectTappedEvent>();
}

}  // namespace wf
