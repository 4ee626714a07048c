#include "online/user/user_commands.h"

#include "gamedata/session/session_info.h"
#include "online/user/user_signals.h"

namespace wf {

void GuestLoginCommand::Execute() {
    auto guest = std::make_shared<LoginModel>();
    guest->Status = LoginStatus::GUEST;
    guest->Username = SessionInfo::GUEST_USERNAME;
    loginModelRef->Set(guest);
    loginProcessFinishedEvent->Dispatch();
}

void AbortIfLoginIsNotCommand::Execute(LoginStatus status) {
    const auto login = loginModelRef->Get();
    if (!login || login->Status != status) Abort();
}

}  // namespace wf
