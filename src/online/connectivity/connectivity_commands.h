#pragma once

#include "framework/core/command.h"
#include "gamedata/session/login_model.h"

namespace wf {

class IReconnectPopupUIView;

// The internet counts as available only while it is verified.
class AbortIfInternetAvailableCommand : public Command {
    void Execute() override;
};

class AbortIfInternetUnavailableCommand : public Command {
    void Execute() override;
};

// A registered player is logged in, online or not; a guest is not.
class AbortIfLoggedInCommand : public Command {
    Inject<Ref<LoginModel>> loginModelRef{this, "loginModelRef"};

    void Execute() override;
};

class AbortIfNotLoggedInCommand : public Command {
    Inject<Ref<LoginModel>> loginModelRef{this, "loginModelRef"};

    void Execute() override;
};

class AbortIfOnlineUserCommand : public Command {
    Inject<Ref<LoginModel>> loginModelRef{this, "loginModelRef"};

    void Execute() override;
};

class SetUserStatusCommand : public CommandWith<LoginStatus> {
    Inject<Ref<LoginModel>> loginModelRef{this, "loginModelRef"};

    void Execute(LoginStatus status) override;
};

class AbortIfReconnectPopupIsOpenCommand : public Command {
    Inject<Ref<IReconnectPopupUIView>> reconnectPopupUIRef{this, "reconnectPopupUIRef"};

    void Execute() override;
};

}  // namespace wf
