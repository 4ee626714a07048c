#include "phone/photohunts/photo_hunt_commands.h"
#include "shell/idle/idle_context.h"
#include "world/camera/camera_signals.h"
#include "world/input/movement_signals.h"

// clang-format off
namespace wf {

// A step at an arrow's tap strafes without a finger on the street, so the nearby indicator follows every strafe.
void IdleContext::BindPhotoHunts() {
    On<CameraStrafedEvent>()
        .Do<UpdatePhotoHuntNearbyIndicatorCommand>();
}

}  // namespace wf
// clang-format on
