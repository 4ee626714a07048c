#include "phone/camera/take_photo_context.h"

#include "framework/ui/ui_commands.h"
#include "phone/camera/take_photo_commands.h"
#include "phone/camera/take_photo_signals.h"
#include "phone/camera/take_photo_ui.h"
#include "phone/frame/phone_commands.h"
#include "world/input/touch_signals.h"

// clang-format off
namespace wf {

void TakePhotoContext::SetBindings() {
    Context::SetBindings();
    Bind<TakePhonePhotoButtonClickedEvent>();
    Bind<PhonePhotoTakenEvent>();
    Bind<Ref<ITakePhotoUI>>();

    On<EnterContextSignal>()
        .Do<InstantiateViewToPhoneContentCommand>("Views/UI/Phone/TakePhotoUI")
        .Do<SetPhoneCloseButtonVisibleCommand>(false)
        .Do<SetPhoneTitleCommand>("phone-title-take-photo")
        .Do<SetGestureInputEnabledForUICommand>(false);

    On<LeaveContextSignal>()
        .Do<SetPhoneCloseButtonVisibleCommand>(true)
        .Do<DestroyUIViewRefCommand<ITakePhotoUI>>(UIDestroyMode::Popout)
        .Do<SetGestureInputEnabledForUICommand>(true);

    On<TakePhonePhotoButtonClickedEvent>()
        .Do<TakePhonePhotoCommand>()
        .Dispatch<PhonePhotoTakenEvent>();

    On<PinchMovedEvent>()
        .Do<ZoomPhotoCameraCommand>();

    On<TouchMoveEvent>()
        .Do<LookAroundWithPhotoCameraCommand>();

    On<TwistEvent>()
        .Do<TwistPhotoCameraCommand>();
}

}  // namespace wf
// clang-format on
