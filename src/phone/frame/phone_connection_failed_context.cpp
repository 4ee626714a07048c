/*
 * Shows the connection-failed page in the phone's content area with its title and live navigation
 * buttons, and takes the page down again on leaving.
 */
#include "phone/frame/phone_connection_failed_context.h"

#include "framework/ui/ui_commands.h"
#include "phone/frame/phone_commands.h"
#include "phone/frame/phone_ui.h"

// clang-format off
namespace wf {

void PhoneConnectionFailedContext::SetBindings() {
    Context::SetBindings();
    // The view puts itself into this ref when initialized, and the leave step reaches it from
    // there.
    Bind<Ref<IPhoneConnectionFailedUI>>();

    On<EnterContextSignal>()
        .Do<InstantiateViewToPhoneContentCommand>("Views/UI/Phone/PhoneConnectionFailedUI")
        .Do<SetPhoneTitleCommand>("phone-title-connection-failed")
        .Do<SetPhoneButtonsInteractableCommand>(true);

    On<LeaveContextSignal>()
        .Do<DestroyUIViewRefCommand<IPhoneConnectionFailedUI>>(UIDestroyMode::Popout);
}

}  // namespace wf
// clang-format on
