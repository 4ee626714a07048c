/*
 * Lets a sequence of commands go on only where the camera is near an end of the current area that
 * is not open; another command clears the right-hand obstruction.
 */
#include "world/entrances/obstruction_guards.h"

#include "world/areas/area_statuses.h"
#include "world/camera/strafer.h"

namespace wf {
namespace {

constexpr double kNearLeft = 0.15;
constexpr double kNearRight = 0.85;

}  // namespace

void AbortIfEndIsNotObstructed::Execute() {
    const IArea& area = *blockStatus->CurrentArea;
    const bool isOpen = end == StraferState::Left ? area.IsLeftOpen() : area.IsRightOpen();
    if (isOpen || !IsNearEnd()) Abort();
}

bool AbortIfEndIsNotObstructed::IsNearEnd() const {
    const int waypoints = blockStatus->CurrentArea->GetStrafer()->GetCurvePath()->WaypointCount();
    // With a single waypoint, 0 and 1 each count as near whichever end is asked about.
    if (waypoints == 1 && (*progress == 0 || *progress == 1)) return true;
    if (waypoints > 1 && *state == end) return true;
    // The bounds are exclusive: for the left end 0.1 passes, 0.15 does not.
    return end == StraferState::Left ? *progress > 0 && *progress < kNearLeft : *progress > kNearRight && *progress < 1;
}

void SetCurrentAreaUnblockRightCommand::Execute() {
    blockStatus->CurrentArea->SetRightTransitionObstructed(false);
}

}  // namespace wf
