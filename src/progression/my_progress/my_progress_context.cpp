#include "framework/core/context_commands.h"
#include "framework/ui/ui_commands.h"
#include "gamedata/save/save_commands.h"
#include "gamedata/session/application_signals.h"
#include "progression/my_progress/my_progress_commands.h"
#include "progression/my_progress/my_progress_popup.h"
#include "world/input/touch_signals.h"

// clang-format off
namespace wf {

void MyProgressRewardContext::SetBindings() {
    Context::SetBindings();
    Bind<Ref<IPopupUIView>>();

    On<EnterContextSignal>()
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/MyProgress_PopupUI", CanvasLayer::Overlay)
        .Do<RewardNewTitleCommand>()
        .Do<SaveGameStateCommand>();

    On<LeaveContextSignal>()
        .Do<DestroyViewRefCommand<IPopupUIView>>();

    On<UITouchUpEvent>()
        .Do<AbortIfMyProgressRewardIsPoppingInCommand>()
        .Dispatch<OpenMyProgressEvent>();

    // Escape leads on as a touch does: with a keyboard the popup would otherwise be left only with the mouse.
    On<ApplicationBackEvent>()
        .Do<AbortIfMyProgressRewardIsPoppingInCommand>()
        .Dispatch<OpenMyProgressEvent>();
}

}  // namespace wf
// clang-format on
