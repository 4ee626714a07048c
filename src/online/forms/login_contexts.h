#pragma once

#include "framework/core/context.h"

// The states of the user state. Each shows one form; the user state answers what the form asks for.
namespace wf {

class LoginContext : public Context {
    void SetBindings() override;
};

/// Covers the screen while a login or a registration is under way.
class LoginLoadContext : public Context {
    void SetBindings() override;
};

class RegisterContext : public Context {
    void SetBindings() override;
};

/// The first half of a password reset: whose question is it?
class RequestSecretQuestionContext : public Context {
    void SetBindings() override;
};

class ResetPasswordContext : public Context {
    void SetBindings() override;
};

/// The user state's moves between the forms.
void RouteAccountForms(Context& user);

}  // namespace wf
