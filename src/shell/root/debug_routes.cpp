#include "diagnostics/debug_commands.h"
#include "gamedata/build/build_parameters.h"
#include "shell/root/game_context.h"
#include "shell/scenes/load_scene_context.h"

// The tools of debug builds. The jumps are answered in every build; only the debug view asks for them.
// clang-format off
namespace wf {

void RouteDebug(Context& root) {
    if (BuildParameters::DebugBuild()) {
        root.On<EnterContextSignal>()
            .Do<InitializeDebugPanelCommand>();
    }

    root.On<GoToPhaseDebugInputEvent>()
        .Do<UpdateGameStatePhaseCommand>()
        .GotoState<LoadSceneContext>();

    root.On<GoToBlockDebugInputEvent>()
        .Do<UpdateGameStateBlockCommand>()
        .GotoState<LoadSceneContext>();

    root.On<GoToBlockAndPhaseDebugInputEvent>()
        .Do<UpdateGameStateBlockAndPhaseCommand>()
        .GotoState<LoadSceneContext>();

    // A changed journal loads the scenes again, which saves it first: its pages, their walls, the windows and the
    // city's sound then follow it as after a start.
    root.On<FindNextPageDebugInputEvent>()
        .Do<FindNextPageDebugCommand>()
        .GotoState<LoadSceneContext>();

    root.On<CollectAllPagesDebugInputEvent>()
        .Do<CollectAllPagesDebugCommand>()
        .GotoState<LoadSceneContext>();

    root.On<LoseAllPagesDebugInputEvent>()
        .Do<LoseAllPagesDebugCommand>()
        .GotoState<LoadSceneContext>();
}

}  // namespace wf
