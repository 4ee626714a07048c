#include "analytics/analytics_commands.h"
#include "framework/helpers/wait_commands.h"
#include "framework/ui/general_button_commands.h"
#include "graffiti/graffiti_context.h"
#include "graffiti/mode/graffiti_signals.h"
#include "graffiti/shapes/shape_signals.h"
#include "graffiti/surface/wall.h"
#include "graffiti/tutorial_gates.h"
#include "online/branding/brand_code_commands.h"
#include "progression/inventory/inventory_hud_commands.h"
#include "shell/idle/idle_context.h"
#include "shell/root/game_context.h"
#include "social/prompt/graffiti_prompt_context.h"
#include "social/prompt/graffiti_prompt_signals.h"
#include "social/sharedwalls/shared_wall_commands.h"
#include "social/sharedwalls/shared_wall_lock_commands.h"
#include "tutorial/tutorial_commands.h"

// From a tap on a wall to painting it, and back.
// clang-format off
namespace wf {

void RouteGraffiti(Context& root) {
    root.OnChild<IdleContext, PaintableObjectTappedEvent>()
        .Do<RecordAnalyticsCommand>("Graffiti:WallTapped")
        .Do<SetGeneralButtonsVisibleCommand>(false, false)
        .GotoState<GraffitiPromptContext>();

    root.OnChild<GraffitiPromptContext, GraffitiPromptConfirmedEvent>()
        .GotoState<GraffitiContext>();

    root.OnChild<GraffitiPromptContext, GraffitiPromptCanceledEvent>()
        .GotoState<IdleContext>();

    // Whether a partner's code brings a padlocked picture is the partner's content to say.
    root.OnChild<GraffitiContext, LockedShapeTappedEvent>()
        .Do<SayWhatUnlocksShapeCommand>();

    // Finding the first stencil leads straight to the wall on which it is tried out.
    root.On<FinishedUITutorialEvent>()
        .Do<WaitFrameCommand>()
        .Do<AbortIfNotFoundFirstPage>()
        .Do<ForceStartStencilTutorial>()
        .Dispatch<PaintableObjectTappedEvent>()
        .Do<AbortIfSharedWallIsLockedCommand>()
        .Do<LoadTappedSharedWallCommand>()
        .Do<WaitFrameCommand>()
        .Do<SetInventoryButtonEnabledCommand>(false)
        .Do<SetInventoryButtonVisibleCommand>(false, false)
        .GotoState<GraffitiContext>();
}

}  // namespace wf
