#pragma once

#include "framework/core/command.h"
#include "gamedata/session/login_model.h"

namespace wf {

class LoginProcessFinishedEvent;

class GuestLoginCommand : public Command {
    Inject<Ref<LoginModel>> loginModelRef{this, "loginModelRef"};
    Inject<LoginProcessFinishedEvent> loginProcessFinishedEvent{this, "loginProcessFinishedEvent"};

    void Execute() override;
};

class AbortIfLoginIsNotCommand : public CommandWith<LoginStatus> {
    Inject<Ref<LoginModel>> loginModelRef{this, "loginModelRef"};

    void Execute(LoginStatus status) override;
};

}  // namespace wf
