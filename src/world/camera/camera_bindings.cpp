/*
 * Registers in the root context what the camera code shares with its users: one status, the
 * holders of the camera and its train, and the signals.
 */
#include "world/camera/camera_bindings.h"

#include "framework/core/context.h"
#include "world/camera/camera_signals.h"
#include "world/camera/camera_status.h"
#include "world/camera/camera_train_view.h"
#include "world/camera/camera_view.h"

namespace wf {

void BindCamera(Context& root) {
    root.Bind<CameraStatus>();
    // Binds the holder and not a camera, so a command can inject it early and fetch the camera
    // with `Get()` when it runs.
    root.Bind<Ref<ICamera>>();
    root.Bind<Ref<ICameraTrain>>();

    root.Bind<CameraPushFactorChangedEvent>();
    root.Bind<CameraPushedFullyRightEvent>();
    root.Bind<CameraPushedFullyLeftEvent>();
    root.Bind<CameraLookAtCompletedEvent>();
    root.Bind<CameraReachedStrafeEdgeEvent>();
    root.Bind<CameraStrafedEvent>();
    root.Bind<CameraStrafedEndEvent>();
    root.Bind<CameraUpdateTutorialArrows>();
    root.Bind<CameraFinishFollowPathEvent>();
    root.Bind<CameraFinishFromToOnPathEvent>();
}

}  // namespace wf
