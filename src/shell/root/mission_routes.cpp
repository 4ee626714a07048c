#include "progression/missions/mission.h"
#include "shell/root/game_context.h"
#include "world/actors/trigger_commands.h"

// A claimed mission's triggers reach the actors of the city.
// clang-format off
namespace wf {

void RouteMissions(Context& root) {
    root.On<TriggerMissionEvent>()
        .Do<DispatchTriggerEventCommand>();
}

}  // namespace wf
// clang-format on
