#pragma once

#include <string>

#include "framework/core/signal.h"

// What the login, register and password-reset forms tell the user state.
namespace wf {

struct Credentials {
    std::string Username, Password;
};

struct Registration {
    std::string Email, Username, Password, SecretQuestion, SecretAnswer;
};

struct PasswordReset {
    std::string Username, Password, SecretAnswer;
};

class LoginTapEvent : public Signal<Credentials> {};
class LoginCancelTapEvent : public Signal<> {};
class ResetPasswordTapEvent : public Signal<> {};
/// From the login form, where it is blank, it asks for the register form.
class RegisterTapEvent : public Signal<Registration> {};

class CancelRegisterTapEvent : public Signal<> {};
class AlreadyHaveAccountTapEvent : public Signal<> {};
class DisclaimerTapEvent : public Signal<> {};
class EndEditUsernameEvent : public Signal<std::string> {};
/// True when the name is taken.
class UserNameCheckedEvent : public Signal<bool> {};

/// Carries the user name.
class SubmitRequestSecretQuestionTapEvent : public Signal<std::string> {};
class CancelRequestSecretQuestionTapEvent : public Signal<> {};
class RequestSecretQuestionSuccessfulEvent : public Signal<> {};
class RequestSecretQuestionFailedEvent : public Signal<> {};

class SubmitResetPasswordTapEvent : public Signal<PasswordReset> {};
class CancelResetPasswordTapEvent : public Signal<> {};
class ResetPasswordSuccessfulEvent : public Signal<> {};
class ResetPasswordFailedEvent : public Signal<> {};

}  // namespace wf
