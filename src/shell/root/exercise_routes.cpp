#include "framework/ui/general_button_commands.h"
#include "guides/wisdoms/exercise_context.h"
#include "guides/wisdoms/wisdom.h"
#include "shell/idle/idle_context.h"
#include "shell/root/game_context.h"
#include "world/areas/area_bound_view.h"

// To a pigeon's visit and back to exploring.
// clang-format off
namespace wf {

void RouteExercise(Context& root) {
    root.OnChild<IdleContext, WisdomTappedEvent>()
        .Do<AbortIfViewNotInAreaCommand<IWisdom>>()
        .Do<SetGeneralButtonsVisibleCommand>(false, false)
        .GotoState<ExerciseContext>();

    root.OnChild<ExerciseContext, ExerciseDoneEvent>()
        .GotoState<IdleContext>();
}

}  // namespace wf
// clang-format on
