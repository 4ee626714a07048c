#include "diagnostics/analytics_commands.h"
#include "graffiti/mode/graffiti_context.h"
#include "graffiti/mode/graffiti_signals.h"
#include "graffiti/surface/wall.h"
#include "shell/idle/idle_context.h"
#include "shell/root/game_context.h"
#include "social/prompt/graffiti_prompt_context.h"
#include "social/prompt/graffiti_prompt_signals.h"

// From a tap on a wall to painting it, and back.
// clang-format off
namespace wf {

void RouteGraffiti(Context& root) {
    root.OnChild<IdleContext, PaintableObjectTappedEvent>()
        .Do<RecordAnalyticsCommand>("Graffiti:WallTapped")
        .GotoState<GraffitiPromptContext>();

    root.OnChild<GraffitiPromptContext, GraffitiPromptConfirmedEvent>()
        .GotoState<GraffitiContext>();

    root.OnChild<GraffitiPromptContext, GraffitiPromptCanceledEvent>()
        .GotoState<IdleContext>();

    root.OnChild<GraffitiContext, GraffitiCanceledEvent>()
        .GotoState<IdleContext>();
}

}  // namespace wf
