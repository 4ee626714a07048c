#include "world/input/movement_guards.h"

#include "engine/core/log.h"
#include "world/areas/area_statuses.h"

namespace wf {

void AbortIfStrafeIsNotEnabledCommand::Execute() {
    if (!blockStatus->CurrentArea || !blockStatus->CurrentArea->StrafeEnabled()) Abort();
}

void AbortIfMoveCameraReachedEnd::Execute() {
    if (blockStatus->CurrentArea->IsRightOpen()) return;
    Log::Info("{}", ToText(*state));
    if (*state == StraferState::Right) Abort();
}

void AbortIfMoveCameraReachedStart::Execute() {
    if (!blockStatus->CurrentArea->IsLeftOpen() && *state == StraferState::Left) Abort();
}

void AbortifMoveCameraReachedIdle::Execute() {
    if (*state == StraferState::Moving) Abort();
}

}  // namespace wf
