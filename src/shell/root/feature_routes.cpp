#include "gamedata/save/save_commands.h"
#include "guides/dialog/dialog_commands.h"
#include "progression/xp/xp_commands.h"
#include "shell/idle/idle_context.h"
#include "shell/root/game_context.h"
#include "shell/screens/pause/pause_context.h"
#include "world/hud/pause_button.h"

// Into each feature from the idle state, and back.
// clang-format off
namespace wf {

void RouteFeatures(Context& root) {
    root.On<DialogFinishedEvent>()
        .Do<RecordDialogCompletedAnalyticCommand>();

    root.OnChild<IdleContext, GamePauseButtonClickedEvent>()
        .GotoState<PauseContext>();

    root.OnChild<PauseContext, ContinueButtonClickedEvent>()
        .GotoState<IdleContext>();

    root.On<IncreaseXPEvent>()
        .Do<AddXPFromEventCommand>()
        .Do<SaveGameStateCommand>();
}

}  // namespace wf
