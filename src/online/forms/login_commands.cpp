/*
 * Sends the forms' requests to the user service and turns each answer into shared state followed
 * by an outcome event. The state is written first, because the event can move the user state to a
 * form that reads it while initialising. Commands that run in ExecuteOverTime call Release at the
 * end of their answer handler, while the name check runs in Execute and reports only through its
 * event.
 */
#include "online/forms/login_commands.h"

#include "online/forms/account_rules.h"
#include "online/user/user_service.h"

namespace wf {

using AccountRules::FailureWord;

bool SignInCommand::Adopt(const LoginModel& answer) {
    const auto current = loginModelRef->Get();
    // The null test protects the read of Status. With no current model, or one that is not a
    // guest, a failed answer is stored like a successful one.
    const bool staysGuest = !answer.RegisteredUser() && current && current->Status == LoginStatus::GUEST;
    if (!staysGuest) loginModelRef->Set(std::make_shared<LoginModel>(answer));
    return answer.RegisteredUser();
}

void LoginCommand::ExecuteOverTime() {
    startedEvent->Dispatch();
    userService->Login(credentials->Username, credentials->Password, {this, &LoginCommand::OnAnswer});
}

void LoginCommand::OnAnswer(const LoginModel& answer) {
    if (Adopt(answer)) {
        finishedEvent->Dispatch();
    } else {
        // The second word of a pair ends a warning key: LoginUIView puts login- before it, so
        // failed-timeout is shown as login-failed-timeout.
        userLoginStatus->FailMessage =
            FailureWord(answer.BackendError, {{"credentials", "failed-credentials"}, {"timeout", "failed-timeout"}});
        failedEvent->Dispatch();
    }
    // Comes after the dispatch on both branches, so the chain is held until the outcome has been
    // announced.
    Release();
}

void RegisterUserCommand::ExecuteOverTime() {
    startedEvent->Dispatch();
    const Registration& form = *registration;
    userService->Register(form.Email, form.Username, form.Password, form.SecretQuestion, form.SecretAnswer,
                          {this, &RegisterUserCommand::OnAnswer});
}

void RegisterUserCommand::OnAnswer(const LoginModel& answer) {
    if (Adopt(answer)) {
        finishedEvent->Dispatch();
    } else {
        userLoginStatus->FailMessage =
            FailureWord(answer.BackendError, {{"unauthorized", "unauthorized"}, {"timeout", "timeout"}});
        failedEvent->Dispatch();
    }
    Release();
}

void CheckUserNameCommand::Execute() {
    // Answers can overtake each other, and only the one for the latest name counts.
    const auto onAnswer = [this, asked = *username](bool exists) {
        // The lambda keeps a copy of the name it asked for and reads the parameter again on
        // arrival. If ann was asked and the parameter is anna by then, the answer is dropped.
        if (asked == *username) userNameCheckedEvent->Dispatch(exists);
    };
    userService->CheckUserName(*username, {this, onAnswer});
}

void RequestSecretQuestionCommand::ExecuteOverTime() {
    userService->RequestSecretQuestion(*username, {this, &RequestSecretQuestionCommand::OnAnswer});
}

// The message is the question itself on success and an error text on failure, so it is stored as a
// question only in the first case.
void RequestSecretQuestionCommand::OnAnswer(bool success, const std::string& message) {
    status->ErrorMessage = success ? "" : FailureWord(message, {{"not found", "notfound"}, {"timeout", "timeout"}});
    if (success) status->SecretQuestion = message;
    success ? successfulEvent->Dispatch() : failedEvent->Dispatch();
    Release();
}

void ResetPasswordCommand::ExecuteOverTime() {
    userService->ResetPassword(reset->Username, reset->Password, reset->SecretAnswer,
                               {this, &ResetPasswordCommand::OnAnswer});
}

void ResetPasswordCommand::OnAnswer(bool success, const std::string& message) {
    status->ErrorMessage = success ? "" : FailureWord(message, {{"not match", "nomatch"}, {"timeout", "timeout"}});
    if (success) {
        // LoginUIView compares this exact word and also builds the key login-password-changed from
        // it.
        loginNotice->Notice = "password-changed";
        // The login panel then offers the name that the password belongs to.
        userLoginStatus->Username = reset->Username;
    }
    success ? successfulEvent->Dispatch() : failedEvent->Dispatch();
    Release();
}

}  // namespace wf
