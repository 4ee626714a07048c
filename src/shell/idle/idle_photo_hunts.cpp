#include "phone/photohunts/photo_hunt_commands.h"
#include "shell/idle/idle_context.h"
#include "world/camera/camera_signals.h"
#include "world/input/movement_signals.h"

// clang-format off
namespace wf {

// The nearby indicator follows the player through the street and leaves with the state.
void IdleContext::BindPhotoHunts() {
    OnEntry()
        .Do<UpdatePhotoHuntNearbyIndicatorCommand>();

    On<MovementInputUpdateEvent>()
        .Do<UpdatePhotoHuntNearbyIndicatorCommand>();

    On<CameraStrafedEvent>()
        .Do<UpdatePhotoHuntNearbyIndicatorCommand>();

    On<LeaveContextSignal>()
        .Do<HidePhotoHuntNearbyIndicatorCommand>();
}

}  // namespace wf
// clang-format on
