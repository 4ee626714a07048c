#include "phone/frames/photo_frame_context.h"

#include "framework/ui/ui_commands.h"
#include "gamedata/session/application_signals.h"
#include "phone/frames/photo_frame_commands.h"
#include "phone/frames/photo_frame_info_ui.h"
#include "world/camera/camera_commands.h"
#include "world/camera/camera_signals.h"

// clang-format off
namespace wf {

void PhotoFrameContext::SetBindings() {
    Context::SetBindings();

    On<EnterContextSignal>()
        .Do<LookAtPhotoFrameCommand>();

    // A frame whose scene went meanwhile has nothing to say.
    On<CameraLookAtCompletedEvent>()
        .Do<AbortIfTappedPhotoFrameStatusEmptyCommand>()
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/PhotoFrameInfoUI", CanvasLayer::UI)
        .Do<UpdatePhotoFrameInfoUICommand>();

    On<LeaveContextSignal>()
        .Do<DestroyUIViewRefCommand<IPhotoFrameInfoUI>>(UIDestroyMode::Popout)
        .Do<ClearTappedPhotoFrameStatusCommand>()
        .Do<ResetCameraLookAtCommand>();

    // The desktop's Escape is the device's back key: the close button's way out.
    On<ApplicationBackEvent>()
        .Dispatch<ClosePhotoFrameInfoTappedEvent>();
}

}  // namespace wf
// clang-format on
