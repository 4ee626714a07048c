/*
 * Decides which state follows when the player moves through the world. A move request enters
 * TransitionContext, and the end of the camera's ride leads to idling, a system dialog, the
 * credits or the title screen, depending on the area reached. Those last three return to idling
 * when they are done. A block switch goes to LoadSceneContext instead, and the remaining chains
 * only show or hide things without changing state.
 */
#include "graffiti/surface/wall_commands.h"
#include "guides/dialog/dialog_commands.h"
#include "guides/dialog/dialog_signals.h"
#include "guides/dialog/system_dialog_context.h"
#include "guides/wisdoms/wisdom_commands.h"
#include "online/account/user_context.h"
#include "online/sync/sync_game_save_context.h"
#include "shell/idle/idle_context.h"
#include "shell/root/game_context.h"
#include "shell/scenes/load_scene_context.h"
#include "shell/scenes/transition_commands.h"
#include "shell/scenes/transition_context.h"
#include "shell/screens/credits/credits_context.h"
#include "shell/screens/title/title_screen_context.h"
#include "world/actors/trigger_commands.h"
#include "world/actors/trigger_signals.h"
#include "world/areas/area_commands.h"
#include "world/areas/area_signals.h"
#include "world/camera/camera_signals.h"
#include "world/hud/pause_button.h"
#include "world/signposts/signpost_commands.h"

// Moving between areas and blocks.
// clang-format off
namespace wf {

// The request is stored before the state changes, because the entry chain of TransitionContext
// reads it and replaces the current area.
void RouteWorld(Context& root) {
    // The pigeon of the area being left offers its exercise again.
    root.On<MoveToAreaRequestEvent>()
        .Do<SetWisdomExerciseAvailabilityCommand>(true)
        .Do<UpdateTransitionStatusCommand>()
        .GotoState<TransitionContext>();

    // Four chains answer the same signal, and their guards choose between them. In an area with
    // credits this one aborts at its first guard, the dialog and title chains abort because theirs
    // is unavailable, and the credits chain goes through. This relies on an area having at most
    // one of the three.
    root.OnChild<TransitionContext, CameraFinishFollowPathEvent>()
        .Do<AbortIfAreaCreditsCommand>(CommandCondition::IsAvailable)
        .Do<AbortIfAreaSystemDialogCommand>(CommandCondition::IsAvailable)
        .Do<AbortIfAreaTitleScreenCommand>(CommandCondition::IsAvailable)
        .GotoState<IdleContext>();

    root.OnChild<TransitionContext, CameraFinishFollowPathEvent>()
        .Do<AbortIfAreaSystemDialogCommand>(CommandCondition::IsUnavailable)
        .GotoState<SystemDialogContext>();

    root.OnChild<TransitionContext, CameraFinishFollowPathEvent>()
        .Do<AbortIfAreaCreditsCommand>(CommandCondition::IsUnavailable)
        .GotoState<CreditsContext>();

    root.OnChild<TransitionContext, CameraFinishFollowPathEvent>()
        .Do<AbortIfAreaTitleScreenCommand>(CommandCondition::IsUnavailable)
        .GotoState<TitleScreenContext>();

    root.OnChild<SystemDialogContext, DialogDoneEvent>()
        .GotoState<IdleContext>();

    root.OnChild<CreditsContext, CreditsFinishedEvent>()
        .GotoState<IdleContext>();

    root.OnChild<TitleScreenContext, ExitTitleScreenEvent>()
        .GotoState<IdleContext>();

    // A failed transition aborts before MoveCameraToAreaCommand, so the ride whose end would lead
    // out of the state does not start; this is the way out instead.
    root.OnChild<TransitionContext, TransitionFailedEvent>()
        .GotoState<IdleContext>();

    root.On<TriggerDialogEvent>()
        .Do<DispatchTriggerEventCommand>();

    root.On<AreaGroupEnteredEvent>()
        .Do<SetAreaTitleVisibleCommand>(true);

    // SetCurrentAreaCommand dispatches this when the new area is in another group, before the
    // camera sets off, so the title goes as the ride begins.
    root.On<AreaGroupExitedEvent>()
        .Do<SetAreaTitleVisibleCommand>(false);

    // An area's own switch may ask after the player has gone into the account forms. That road ends by loading the saved
    // game, whose area asks again; leaving it for a load would strand its background over the city.
    root.On<RequestBlockSwitchEvent>()
        .Do<AbortIfStateIsCommand<UserContext, SyncGameSaveContext>>()
        .Do<SetGameStateBlockCommand>()
        .Do<SavePaintOfWallsInCurrentAreaCommand>()
        .GotoState<LoadSceneContext>();

    root.On<ShowPauseButtonEvent>()
        .Do<SetPauseButtonVisibleCommand>(true, true);

    root.On<HidePauseButtonEvent>()
        .Do<SetPauseButtonVisibleCommand>(false, true);
}

}  // namespace wf
