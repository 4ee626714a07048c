#include "world/focus/abri_context.h"

#include "framework/ui/ui_commands.h"
#include "gamedata/session/application_signals.h"
#include "world/camera/camera_commands.h"
#include "world/camera/camera_signals.h"
#include "world/focus/abri_commands.h"

// clang-format off
namespace wf {

void AbriContext::SetBindings() {
    Context::SetBindings();
    Bind<Ref<IAbriFocusUI>>();

    On<EnterContextSignal>()
        .Do<LookAtAbriCommand>();

    On<CameraLookAtCompletedEvent>()
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/AbriFocusUI", CanvasLayer::UI)
        .Do<SetAbriImageInUICommand>();

    On<LeaveContextSignal>()
        .Do<DestroyUIViewRefCommand<IAbriFocusUI>>(UIDestroyMode::Popout)
        .Do<ClearTappedAbriStatusCommand>()
        .Do<ResetCameraLookAtCommand>();

    // The desktop's Escape is the device's back key: the close button's way out.
    On<ApplicationBackEvent>()
        .Dispatch<ExitAbriFocusEvent>();
}

}  // namespace wf
// clang-format on
