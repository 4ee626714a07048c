/*
 * Stops a command chain unless there is a current area and it allows strafing.
 */
#include "world/input/movement_guards.h"

#include "world/areas/area_statuses.h"

namespace wf {

void AbortIfStrafeIsNotEnabledCommand::Execute() {
    if (!blockStatus->CurrentArea || !blockStatus->CurrentArea->StrafeEnabled()) Abort();
}

}  // namespace wf
