/*
 * Answers the logout warning with one signal for OK and another for No, through the shared popup
 * base.
 */
#include "framework/ui/ok_popup_view.h"
#include "shell/screens/pause/pause_signals.h"
#include "shell/screens/pause/pause_ui.h"

namespace wf {
namespace {

class LogoutWarningPopupUIView
    : public OkNoPopupView<ILogoutWarningPopupUIView, PopupLogoutOkClickedEvent, PopupLogoutNoClickedEvent> {};

}  // namespace

WF_COMPONENT(LogoutWarningPopupUIView);

}  // namespace wf
