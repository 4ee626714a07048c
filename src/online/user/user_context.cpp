#include "online/user/user_context.h"

#include "framework/helpers/wait_commands.h"
#include "online/user/user_commands.h"

namespace wf {

void BindUser(Context& root) {
    root.Bind<CreateNewUserEvent>();
}

// clang-format off
void UserContext::SetBindings() {
    Context::SetBindings();
    Bind<LoginProcessFinishedEvent>();
    Bind<GetProfileFinishedEvent>();

    On<EnterContextSignal>()
        .Do<WaitFrameCommand>()
        .Do<GuestLoginCommand>();

    On<LoginProcessFinishedEvent>()
        .Dispatch<GetProfileFinishedEvent>();
}
// clang-format on

}  // namespace wf
