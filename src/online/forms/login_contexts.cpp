/*
 * Wires the account forms into the user state. Each context binds the reference to its view,
 * creates the view on entry and destroys it on leaving, while the routing functions put the moves
 * between forms on the parent context. A tap travels from the view's event to an OnChild rule,
 * which changes the state or runs a command, and the command's outcome event selects the next
 * form. Whatever has to outlast a single form is therefore bound on the user context.
 */
#include "online/forms/login_contexts.h"

#include "analytics/analytics_commands.h"
#include "engine/platform/device.h"
#include "framework/ui/ui_commands.h"
#include "gamedata/build/build_parameters.h"
#include "gamedata/session/application_signals.h"
#include "gamedata/session/session_commands.h"
#include "online/forms/login_commands.h"
#include "online/forms/login_views.h"
#include "online/user/user_commands.h"

namespace wf {
namespace {

/// Only a guest has a game to go back to.
class SetCancelButtonVisibleBasedOnGuestStatusCommand : public Command {
    Inject<Ref<ILoginUI>> loginUIRef{this, "loginUIRef"};
    Inject<Ref<LoginModel>> loginModelRef{this, "loginModelRef"};

    void Execute() override {
        // Needs both references filled: LoginUIView sets loginUIRef in its Initialize, so this
        // step has to come after the one that creates the view.
        loginUIRef->Get()->SetCancelButtonVisible(loginModelRef->Get()->Status == LoginStatus::GUEST);
    }
};

class SetNameExistsWarningVisibleCommand : public Command {
    Inject<Ref<IRegisterUI>> registerUIRef{this, "registerUIRef"};
    InjectParameter<bool> nameExists{this, "nameExists"};

    void Execute() override {
        // The answer to a name check can arrive when the form has already been closed; without a
        // live form it is ignored.
        if (const auto form = registerUIRef->Live()) form->SetNameExistsWarningVisible(*nameExists);
    }
};

class OpenDisclaimerPageCommand : public Command {
    void Execute() override { BuildParameters::OpenTerms(); }
};

}  // namespace

// clang-format off
void LoginContext::SetBindings() {
    Context::SetBindings();
    Bind<LoginTapEvent>();
    Bind<LoginCancelTapEvent>();
    // Also bound in RegisterContext. The child that sends it decides the meaning: from here
    // RouteLogin opens the register form, from there RouteRegistration runs the request.
    Bind<RegisterTapEvent>();
    Bind<ResetPasswordTapEvent>();
    Bind<Ref<ILoginUI>>();

    // The order matters: an abort in the first step keeps the form from being created, and the
    // cancel button can be set only once the view exists.
    On<EnterContextSignal>()
        .Do<AbortIfFirstTimeCommand>()
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/Login/LoginUI", CanvasLayer::Window)
        .Do<SetCancelButtonVisibleBasedOnGuestStatusCommand>();

    // A separate chain, so that an abort in the one above does not stop this record.
    On<EnterContextSignal>()
        .Do<RecordAnalyticsCommand>("Screen:Login:Entered");

    // Back takes the same route as the cancel button and so passes the same guest check in
    // RouteLogin.
    On<ApplicationBackEvent>()
        .Dispatch<LoginCancelTapEvent>();

    On<LeaveContextSignal>()
        .Do<RecordAnalyticsCommand>("Screen:Login:Exit")
        .Do<DestroyUIViewRefCommand<ILoginUI>>(UIDestroyMode::Instant);
}

void LoginLoadContext::SetBindings() {
    Context::SetBindings();
    Bind<Ref<ILoginLoadUI>>();

    // Placed on the Overlay layer, whereas the forms go to Window.
    On<EnterContextSignal>()
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/Login/LoginLoadUI", CanvasLayer::Overlay);

    On<LeaveContextSignal>()
        .Do<DestroyUIViewRefCommand<ILoginLoadUI>>(UIDestroyMode::Popout);
}

void RegisterContext::SetBindings() {
    Context::SetBindings();
    Bind<AlreadyHaveAccountTapEvent>();
    Bind<RegisterTapEvent>();
    Bind<CancelRegisterTapEvent>();
    Bind<DisclaimerTapEvent>();
    Bind<Ref<IRegisterUI>>();

    On<EnterContextSignal>()
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/Login/RegisterUI", CanvasLayer::Window)
        .Do<RecordAnalyticsCommand>("Screen:Registration:Entered");

    On<LeaveContextSignal>()
        .Do<RecordAnalyticsCommand>("Screen:Registration:Exit")
        .Do<DestroyUIViewRefCommand<IRegisterUI>>(UIDestroyMode::Popout);

    On<ApplicationBackEvent>()
        .Dispatch<CancelRegisterTapEvent>();

    // RouteRegistration binds this event on the user context, because CheckUserNameCommand runs in
    // a chain of that context and the form's context listens here. Its flag becomes the command's
    // nameExists.
    On<UserNameCheckedEvent>()
        .Do<SetNameExistsWarningVisibleCommand>();

    On<DisclaimerTapEvent>()
        .Do<OpenDisclaimerPageCommand>();
}

void RequestSecretQuestionContext::SetBindings() {
    Context::SetBindings();
    Bind<Ref<IRequestSecretQuestionUI>>();

    On<EnterContextSignal>()
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/Login/RequestSecretQuestionUI", CanvasLayer::Window);

    On<LeaveContextSignal>()
        .Do<DestroyUIViewRefCommand<IRequestSecretQuestionUI>>(UIDestroyMode::Popout);

    On<ApplicationBackEvent>()
        .Dispatch<CancelRequestSecretQuestionTapEvent>();
}

void ResetPasswordContext::SetBindings() {
    Context::SetBindings();
    Bind<Ref<IResetPasswordUI>>();

    On<EnterContextSignal>()
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/Login/ResetPasswordUI", CanvasLayer::Window);

    On<LeaveContextSignal>()
        .Do<DestroyUIViewRefCommand<IResetPasswordUI>>(UIDestroyMode::Popout);

    On<ApplicationBackEvent>()
        .Dispatch<CancelResetPasswordTapEvent>();
}

namespace {

// The tap only runs LoginCommand. The move to the loading screen comes from the started event,
// which the command dispatches before it sends the request, so the login form has been left by
// then. A failure enters LoginContext again, and the new form learns the cause from
// UserLoginStatus. Failing to fetch the likes or the profile leads back to the same form.
void RouteLogin(Context& user) {
    user.On<LoginProcessStartedEvent>()
        .GotoState<LoginLoadContext>();

    user.On<LoginProcessFailedEvent>()
        .GotoState<LoginContext>();

    user.On<GetLikesFailedEvent>()
        .GotoState<LoginContext>();

    user.On<GetProfileFailedEvent>()
        .GotoState<LoginContext>();

    user.OnChild<LoginContext, LoginTapEvent>()
        .Do<LoginCommand>();

    user.OnChild<LoginContext, RegisterTapEvent>()
        .GotoState<RegisterContext>();

    user.OnChild<LoginContext, ResetPasswordTapEvent>()
        .GotoState<RequestSecretQuestionContext>();

    // For any status other than GUEST the chain stops at the first step and the form stays open. A
    // guest has the wish to register cleared before the guest login starts.
    user.OnChild<LoginContext, LoginCancelTapEvent>()
        .Do<AbortIfLoginIsNotCommand>(LoginStatus::GUEST)
        .Do<SetSessionInfoWantsToRegisterCommand>(false)
        .Do<GuestLoginCommand>();
}

void RouteRegistration(Context& user) {
    // Bound here rather than in RegisterContext, since both the command in this context's chain
    // and the form's context use it.
    user.Bind<UserNameCheckedEvent>();

    user.On<CreateNewUserEvent>()
        .GotoState<RegisterContext>();

    user.On<RegistrationProcessStartedEvent>()
        .GotoState<LoginLoadContext>();

    user.On<RegistrationProcessFailedEvent>()
        .GotoState<RegisterContext>();

    user.OnChild<RegisterContext, EndEditUsernameEvent>()
        .Do<CheckUserNameCommand>();

    // Two chains answer the same tap, and their guards exclude each other: NONE goes to the login
    // form, while GUEST takes the next chain back to the guest login. With another status neither
    // acts.
    user.OnChild<RegisterContext, CancelRegisterTapEvent>()
        .Do<AbortIfLoginIsNotCommand>(LoginStatus::NONE)
        .GotoState<LoginContext>();

    user.OnChild<RegisterContext, CancelRegisterTapEvent>()
        .Do<AbortIfLoginIsNotCommand>(LoginStatus::GUEST)
        .Do<SetSessionInfoWantsToRegisterCommand>(false)
        .Do<GuestLoginCommand>();

    user.OnChild<RegisterContext, AlreadyHaveAccountTapEvent>()
        .GotoState<LoginContext>();

    user.OnChild<RegisterContext, RegisterTapEvent>()
        .Do<RegisterUserCommand>();
}

void RoutePasswordReset(Context& user) {
    // Both statuses must survive the change of form. The name and question from the first form are
    // read by the second, and an error is read by the form that is built after the failure.
    user.Bind<RequestSecretQuestionStatus>();
    user.Bind<ResetPasswordStatus>();

    user.OnChild<RequestSecretQuestionContext, CancelRequestSecretQuestionTapEvent>()
        .GotoState<LoginContext>();

    user.OnChild<RequestSecretQuestionContext, SubmitRequestSecretQuestionTapEvent>()
        .Do<RequestSecretQuestionCommand>();

    user.On<RequestSecretQuestionSuccessfulEvent>()
        .GotoState<ResetPasswordContext>();

    // The form that sent the request is still showing at this point. Entering its state again
    // replaces it with a fresh one that has working buttons and shows the error. The reset form
    // below does the same.
    user.On<RequestSecretQuestionFailedEvent>()
        .GotoState<RequestSecretQuestionContext>();

    user.OnChild<ResetPasswordContext, CancelResetPasswordTapEvent>()
        .GotoState<RequestSecretQuestionContext>();

    user.OnChild<ResetPasswordContext, SubmitResetPasswordTapEvent>()
        .Do<ResetPasswordCommand>();

    user.On<ResetPasswordSuccessfulEvent>()
        .GotoState<LoginContext>();

    user.On<ResetPasswordFailedEvent>()
        .GotoState<ResetPasswordContext>();
}

}  // namespace
// clang-format on

void RouteAccountForms(Context& user) {
    RouteLogin(user);
    RouteRegistration(user);
    RoutePasswordReset(user);
}

}  // namespace wf
