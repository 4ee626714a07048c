#include "framework/ui/general_button_commands.h"
#include "online/account/user_context.h"
#include "online/sync/sync_game_save_context.h"
#include "progression/xp/xp_bar_commands.h"
#include "shell/idle/idle_context.h"
#include "shell/root/game_context.h"
#include "shell/scenes/load_scene_context.h"
#include "shell/scenes/phase_cinematic_context.h"
#include "world/areas/area_commands.h"
#include "world/phases/cinematic_commands.h"
#include "world/phases/phase_switch_commands.h"
#include "world/phases/phase_switch_context.h"
#include "world/scenes/scene_signals.h"

// From one phase to another: the list, the plain switch, and the cinematic that is played the first time.
// clang-format off
namespace wf {

void RoutePhases(Context& root) {
    // Not while the bar counts a gain, which would go on under the list.
    root.OnChild<IdleContext, PhaseSwitchTappedEvent>()
        .Do<AbortIfXPTweenIsInProgress>()
        .Do<SetPhaseSwitchStatusTransitionCommand>()
        .Do<SetGeneralButtonsVisibleCommand>(false, false)
        .GotoState<PhaseSwitchContext>();

    root.OnChild<PhaseSwitchContext, ClosePhaseSwitchEvent>()
        .GotoState<IdleContext>();

    // Exactly one of these two runs. The order matters, as the second marks the cinematic as played. No load follows the
    // cinematic in the same dispatch, since that would end it before its first frame: it asks for the phase again when
    // it is over, and then the first one loads it. Neither runs on the road through the account forms, which ends by
    // loading the saved game in the area that asked, and so asks again.
    root.On<RequestPhaseSwitchEvent>()
        .Do<AbortIfStateIsCommand<UserContext, SyncGameSaveContext>>()
        .Do<AbortIfCinematicIsAlreadyCompletedCommand>(false)
        .Do<ResetPhaseSwitchStatusCommand>()
        .Do<SetBlockToLoadArrivalAreaCommand>()
        .Do<SetGameStatePhaseCommand>()
        .GotoState<LoadSceneContext>();

    root.On<RequestPhaseSwitchEvent>()
        .Do<AbortIfStateIsCommand<UserContext, SyncGameSaveContext>>()
        .Do<AbortIfCinematicIsAlreadyCompletedCommand>(true)
        .Do<ResetPhaseSwitchStatusCommand>()
        .Do<SetCinematicPhaseTransistionStatusCommand>()
        .Do<SetCinematicAsCompletedCommand>()
        .GotoState<PhaseCinematicContext>();

    // A cinematic that cannot be loaded, or that would never move on, gives way to an ordinary load.
    root.OnChild<PhaseCinematicContext, LoadSceneFailedEvent>()
        .GotoState<LoadSceneContext>();

    root.OnChild<PhaseCinematicContext, SceneLoadedEvent>()
        .Do<AbortIfAreaHasAutoTransistionCommand>()
        .GotoState<LoadSceneContext>();
}

}  // namespace wf
