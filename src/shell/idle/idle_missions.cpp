#include "progression/missions/mission_commands.h"
#include "shell/idle/idle_context.h"

// Each entry into exploring asks the active missions against the loaded scene, and fills the types left free.
// clang-format off
namespace wf {

void IdleContext::BindMissions() {
    OnEntry()
        .Do<CheckActiveMissionsCommand>()
        .Do<AddNewMissionsIfNeededCommand>();
}

}  // namespace wf
// clang-format on
