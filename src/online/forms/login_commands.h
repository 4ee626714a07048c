#pragma once

#include "framework/core/command.h"
#include "online/forms/login_signals.h"
#include "online/user/user_signals.h"

// The requests behind the forms. Each holds its chain until the answer, and leaves a failure in a status, for the form
// that the user state shows next.
namespace wf {

class IUserService;
struct LoginNoticeStatus;

struct RequestSecretQuestionStatus {
    std::string Username;
    /// The end of a warning's key; the form clears it once shown.
    std::string ErrorMessage;
    std::string SecretQuestion;
};

struct ResetPasswordStatus {
    std::string SecretAnswer;
    std::string ErrorMessage;
};

class SignInCommand : public Command {
protected:
    /// True when the answer is a registered user. A guest whose attempt failed stays a guest, and so can still go back
    /// to their game.
    bool Adopt(const LoginModel& answer);

    Inject<IUserService> userService{this, "userService"};
    Inject<UserLoginStatus> userLoginStatus{this, "userLoginStatus"};

private:
    Inject<Ref<LoginModel>> loginModelRef{this, "loginModelRef"};
};

class LoginCommand : public SignInCommand {
    Inject<LoginProcessStartedEvent> startedEvent{this, "startedEvent"};
    Inject<LoginProcessFinishedEvent> finishedEvent{this, "finishedEvent"};
    Inject<LoginProcessFailedEvent> failedEvent{this, "failedEvent"};
    InjectParameter<Credentials> credentials{this, "credentials"};

    void ExecuteOverTime() override;
    void OnAnswer(const LoginModel& answer);
};

class RegisterUserCommand : public SignInCommand {
    Inject<RegistrationProcessStartedEvent> startedEvent{this, "startedEvent"};
    Inject<RegistrationProcessFinishedEvent> finishedEvent{this, "finishedEvent"};
    Inject<RegistrationProcessFailedEvent> failedEvent{this, "failedEvent"};
    InjectParameter<Registration> registration{this, "registration"};

    void ExecuteOverTime() override;
    void OnAnswer(const LoginModel& answer);
};

/// This one does not hold its chain.
class CheckUserNameCommand : public Command {
    Inject<IUserService> userService{this, "userService"};
    Inject<UserNameCheckedEvent> userNameCheckedEvent{this, "userNameCheckedEvent"};
    InjectParameter<std::string> username{this, "username"};

    void Execute() override;
};

class RequestSecretQuestionCommand : public Command {
    Inject<IUserService> userService{this, "userService"};
    Inject<RequestSecretQuestionSuccessfulEvent> successfulEvent{this, "successfulEvent"};
    Inject<RequestSecretQuestionFailedEvent> failedEvent{this, "failedEvent"};
    Inject<RequestSecretQuestionStatus> status{this, "status"};
    InjectParameter<std::string> username{this, "username"};

    void ExecuteOverTime() override;
    void OnAnswer(bool success, const std::string& message);
};

class ResetPasswordCommand : public Command {
    Inject<IUserService> userService{this, "userService"};
    Inject<ResetPasswordSuccessfulEvent> successfulEvent{this, "successfulEvent"};
    Inject<ResetPasswordFailedEvent> failedEvent{this, "failedEvent"};
    Inject<ResetPasswordStatus> status{this, "status"};
    Inject<LoginNoticeStatus> loginNotice{this, "loginNotice"};
    Inject<UserLoginStatus> userLoginStatus{this, "userLoginStatus"};
    InjectParameter<PasswordReset> reset{this, "reset"};

    void ExecuteOverTime() override;
    void OnAnswer(bool success, const std::string& message);
};

}  // namespace wf
