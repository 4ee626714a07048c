#include "online/user/login_background.h"

#include "framework/ui/plain_ui_view.h"

namespace wf {
namespace {

class LoginBackgroundUIView : public PlainUIView<ILoginBackgroundUI> {};

}  // namespace

WF_COMPONENT(LoginBackgroundUIView);

void AbortIfLoginBackgroundIsNotNullCommand::Execute() {
    if (loginBackgroundUIRef->Live()) Abort();
}

}  // namespace wf
