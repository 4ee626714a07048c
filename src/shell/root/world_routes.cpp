#include "graffiti/surface/wall_commands.h"
#include "shell/idle/idle_context.h"
#include "shell/root/game_context.h"
#include "shell/scenes/load_scene_context.h"
#include "shell/scenes/transition_commands.h"
#include "shell/scenes/transition_context.h"
#include "world/areas/area_commands.h"
#include "world/areas/area_signals.h"
#include "world/camera/camera_signals.h"
#include "world/hud/pause_button.h"

// Moving between areas and blocks.
// clang-format off
namespace wf {

void RouteWorld(Context& root) {
    root.On<MoveToAreaRequestEvent>()
        .Do<UpdateTransitionStatusCommand>()
        .GotoState<TransitionContext>();

    root.OnChild<TransitionContext, CameraFinishFollowPathEvent>()
        .GotoState<IdleContext>();

    root.OnChild<TransitionContext, TransitionFailedEvent>()
        .GotoState<IdleContext>();

    root.On<RequestBlockSwitchEvent>()
        .Do<SetGameStateBlockCommand>()
        .Do<SavePaintOfWallsInCurrentAreaCommand>()
        .GotoState<LoadSceneContext>();

    root.On<ShowPauseButtonEvent>()
        .Do<SetPauseButtonVisibleCommand>(true, true);

    root.On<HidePauseButtonEvent>()
        .Do<SetPauseButtonVisibleCommand>(false, true);
}

}  // namespace wf
