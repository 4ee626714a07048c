/*
 * Wires the take-photo screen to the phone: entering builds the screen and lets gestures through
 * the interface, leaving reverses this. In between, touch signals drive the camera, and the
 * shutter's chain fills the post before announcing it. The commands in a chain depend on their
 * order.
 */
#include "phone/camera/take_photo_context.h"

#include "framework/helpers/wait_commands.h"
#include "framework/ui/ui_commands.h"
#include "phone/camera/take_photo_commands.h"
#include "phone/camera/take_photo_signals.h"
#include "phone/camera/take_photo_ui.h"
#include "phone/frame/phone_commands.h"
#include "phone/photohunts/photo_hunt_commands.h"
#include "world/input/touch_signals.h"

// clang-format off
namespace wf {

using SetPhotoHuntIndicatorVisibleCommand = SetPhotoHuntIndicatorVisibleCommandOf<ITakePhotoUI>;
using UpdatePhotoHuntIndicatorCommand = UpdatePhotoHuntIndicatorCommandOf<ITakePhotoUI>;

// The hunt mark is placed with the camera as it was before each move, so it trails the view by one step.

void TakePhotoContext::SetBindings() {
    Context::SetBindings();
    Bind<TakePhonePhotoButtonClickedEvent>();
    Bind<PhonePhotoTakenEvent>();
    // The view puts itself in here when it is initialised, and the commands look it up on each
    // run.
    Bind<Ref<ITakePhotoUI>>();

    On<EnterContextSignal>()
        .Do<InstantiateViewToPhoneContentCommand>("Views/UI/Phone/TakePhotoUI")
        .Do<SetPhoneCloseButtonVisibleCommand>(false)
        .Do<SetPhoneTitleCommand>("phone-title-take-photo")
        .Do<UpdatePhotoHuntLocationStatusCommand>()
        .Do<SetGestureInputEnabledForUICommand>(false);

    // After a quarter of a second the indicator is switched on and then placed, in that order,
    // because the view ignores positions while the indicator is off.
    On<EnterContextSignal>()
        .Do<WaitForSecondsCommand>(0.25f)
        .Do<SetPhotoHuntIndicatorVisibleCommand>()
        .Do<UpdatePhotoHuntIndicatorCommand>();

    On<LeaveContextSignal>()
        .Do<SetPhoneCloseButtonVisibleCommand>(true)
        .Do<DestroyUIViewRefCommand<ITakePhotoUI>>(UIDestroyMode::Popout)
        .Do<SetGestureInputEnabledForUICommand>(true);

    // The picture comes first, as that command also makes the post when there is none. The event
    // goes last, so that its listeners find the post filled.
    On<TakePhonePhotoButtonClickedEvent>()
        .Do<TakePhonePhotoCommand>()
        .Do<AddPhotoHuntInfoToPhotoCommand>()
        .Dispatch<PhonePhotoTakenEvent>();

    On<PinchMovedEvent>()
        .Do<UpdatePhotoHuntIndicatorCommand>()
        .Do<ZoomPhotoCameraCommand>();

    On<TouchMoveEvent>()
        .Do<UpdatePhotoHuntIndicatorCommand>()
        .Do<LookAroundWithPhotoCameraCommand>();

    On<TwistEvent>()
        .Do<UpdatePhotoHuntIndicatorCommand>()
        .Do<TwistPhotoCameraCommand>();
}

}  // namespace wf
// clang-format on
