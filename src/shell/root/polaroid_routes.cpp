#include "graffiti/graffiti_context.h"
#include "journal/polaroids/polaroid_commands.h"
#include "shell/root/game_context.h"

// The photographs of the pages' walls, which follow the paint.
// clang-format off
namespace wf {

void RoutePolaroids(Context& root) {
    // After graffiti mode's own leave response, which counts the walls painted for the first time.
    root.OnChild<GraffitiContext, LeaveContextSignal>()
        .Do<TakePolaroidPicturesCommand>();
}

}  // namespace wf
