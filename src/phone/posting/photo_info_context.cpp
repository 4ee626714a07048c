/*
 * Keeps the photo-info page in the phone's frame for as long as its state lasts: entering hides
 * the frame's close button and creates the page, and leaving reverts both. The page reports
 * through the done and cancel signals bound here, which the phone's context listens for.
 */
#include "phone/posting/photo_info_context.h"

#include "framework/ui/ui_commands.h"
#include "phone/frame/phone_commands.h"
#include "phone/photohunts/photo_hunt_commands.h"
#include "phone/posting/photo_info_ui.h"
#include "phone/posting/posting_signals.h"

// clang-format off
namespace wf {

using SetPhotoHuntToggleVisibleCommand = SetPhotoHuntToggleVisibleCommandOf<IPhotoInfoUI>;

void PhotoInfoContext::SetBindings() {
    Context::SetBindings();
    Bind<PhotoInfoDoneButtonClickedEvent>();
    Bind<PhotoInfoCancelButtonClickedEvent>();
    Bind<Ref<IPhotoInfoUI>>();

    // The page has to exist before the command that shows or hides its photo-hunt toggle.
    On<EnterContextSignal>()
        .Do<SetPhoneCloseButtonVisibleCommand>(false)
        .Do<ShowNavigationButtonsCommand>(false, true, false)
        .Do<InstantiateViewToPhoneContentCommand>("Views/UI/Phone/PhotoInfoUI")
        .Do<SetPhotoHuntToggleVisibleCommand>()
        .Do<SetPhoneTitleCommand>("phone-title-add-info");

    On<LeaveContextSignal>()
        .Do<SetPhoneCloseButtonVisibleCommand>(true)
        .Do<DestroyUIViewRefCommand<IPhotoInfoUI>>(UIDestroyMode::Popout);
}

}  // namespace wf
// clang-format on
