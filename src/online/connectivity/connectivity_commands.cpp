/*
 * Lets a sequence of commands break off depending on the connection, the login or an open popup,
 * and sets the login status. Each guard judges the state at the moment it runs.
 */
#include "online/connectivity/connectivity_commands.h"

#include "engine/core/global.h"
#include "engine/net/reachability.h"

namespace wf {
namespace {

bool IsLoggedIn(const Ref<LoginModel>& login) {
    // A missing login model counts as not logged in.
    return login.Get() && login.Get()->RegisteredUser();
}

}  // namespace

void AbortIfInternetAvailableCommand::Execute() {
    if (Global<Reachability>().IsVerified()) Abort();
}

void AbortIfInternetUnavailableCommand::Execute() {
    if (!Global<Reachability>().IsVerified()) Abort();
}

void AbortIfLoggedInCommand::Execute() {
    if (IsLoggedIn(*loginModelRef)) Abort();
}

void AbortIfNotLoggedInCommand::Execute() {
    if (!IsLoggedIn(*loginModelRef)) Abort();
}

void AbortIfOnlineUserCommand::Execute() {
    // Unlike the two guards above, this one needs a login model to be set.
    if (loginModelRef->Get()->OnlineRegisteredUser()) Abort();
}

void SetUserStatusCommand::Execute(LoginStatus status) {
    loginModelRef->Get()->Status = status;
}

void AbortIfReconnectPopupIsOpenCommand::Execute() {
    if (reconnectPopupUIRef->Live()) Abort();
}

}  // namespace wf
