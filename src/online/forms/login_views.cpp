/*
 * Provides the login, loading and password-reset views. Each puts itself into an injected
 * reference, through which commands reach it, and reports taps as events instead of calling a
 * service. A request ends with the form being replaced, so a view saves what must be kept in
 * shared statuses on submit, and its successor reads them while it initialises and clears the
 * error or notice.
 */
#include "online/forms/login_views.h"

#include "gamedata/session/login_model.h"
#include "online/backend/backend_info.h"
#include "online/forms/account_rules.h"
#include "online/forms/form_view.h"
#include "online/forms/login_commands.h"

namespace wf {
namespace {

class LoginUIView : public FormView, public ILoginUI {
public:
    void Describe(Fields& f) override {
        FormView::Describe(f);
        f("registerButton", registerButton);
        f("resetButton", resetButton);
    }

    void Initialize() override {
        // Has to come first: it runs ConstructInputs, which fills the handles used below.
        FormView::Initialize();
        loginUIRef->Set(this);
        const bool hasFailed = userLoginStatus->HasFailed();
        // Taking the notice out empties it, so it appears at most once. If there is a failure as
        // well, only the failure is shown and the notice is still used up.
        const std::string notice = std::exchange(loginNotice->Notice, "");
        const bool afterReset = notice == "password-changed";
        // After a failure the status holds the name that was typed, and after a reset the one
        // ResetPasswordCommand put there. Otherwise the name saved on this device is offered.
        usernameText->SetText(hasFailed || afterReset ? userLoginStatus->Username : BackendInfo::PlayerPrefsUsername());
        rememberMeToggle->SetToggled(BackendInfo::PlayerPrefsRememberMe());
        if (hasFailed) SetWarning(*failWarning, "login-" + userLoginStatus->FailMessage);
        if (!notice.empty() && !hasFailed) SetWarning(*noticeLabel, "login-" + notice);
        // Must follow the reads of HasFailed, Username and FailMessage above, and keeps an old
        // failure from showing on the next visit.
        userLoginStatus->Reset();
        Listen(registerButton->ClickSignal, this, [this] { registerTapEvent->Dispatch({}); });
        Listen(resetButton->ClickSignal, this, [this] { resetPasswordTapEvent->Dispatch(); });
    }

    void SetCancelButtonVisible(bool visible) override { cancelButton->Object().SetActive(visible); }

private:
    void ConstructInputs() override {
        noticeLabel = &ConstructNotice();
        failWarning = &ConstructWarning();
        usernameText = &ConstructUsernameLabel("login-username");
        passwordText = &ConstructLabel("login-password");
        passwordText->SetContentType(TextFieldType::Password);
        rememberMeToggle = &ConstructToggleLabel("login-remember");
    }

    bool CanSubmit() const override {
        // Besides needing text, the button stays disabled while either field is still being
        // edited.
        return AllHoldText({usernameText, passwordText}) && !usernameText->IsEditing() && !passwordText->IsEditing();
    }

    void OnSubmit() override {
        // Saved before the outcome is known, so a failed attempt also leaves its name and toggle
        // state in the preferences.
        BackendInfo::SetPlayerPrefsUsername(usernameText->GetText());
        BackendInfo::SetPlayerPrefsRememberMe(rememberMeToggle->Toggled());
        // Written before the dispatch, because the tap starts the request and this form gives way
        // to the loading screen. The form built after a failure restores the name from here.
        userLoginStatus->Username = usernameText->GetText();
        loginTapEvent->Dispatch({usernameText->GetText(), passwordText->GetText()});
    }

    void OnCancel() override { loginCancelTapEvent->Dispatch(); }

    Inject<Ref<ILoginUI>> loginUIRef{this, "loginUIRef"};
    Inject<LoginTapEvent> loginTapEvent{this, "loginTapEvent"};
    Inject<LoginCancelTapEvent> loginCancelTapEvent{this, "loginCancelTapEvent"};
    Inject<RegisterTapEvent> registerTapEvent{this, "registerTapEvent"};
    Inject<ResetPasswordTapEvent> resetPasswordTapEvent{this, "resetPasswordTapEvent"};
    Inject<UserLoginStatus> userLoginStatus{this, "userLoginStatus"};
    Inject<LoginNoticeStatus> loginNotice{this, "loginNotice"};

    Handle<AnimatedButton> registerButton;
    Handle<AnimatedButton> resetButton;
    // Separate labels: this one carries news such as a changed password, the next one the reason
    // for a failed login.
    Handle<UserWarningLabel> noticeLabel;
    Handle<UserWarningLabel> failWarning;
    Handle<TextField> usernameText;
    Handle<TextField> passwordText;
    Handle<ToggleLabel> rememberMeToggle;
};

// Has no input and sends nothing. It registers itself so that the leave rule of LoginLoadContext
// can find and destroy it.
class LoginLoadUIView : public View, public ILoginLoadUI {
public:
    void Initialize() override { loginLoadUIRef->Set(this); }
    void PopoutAndDestroy() override { Destroy(); }

private:
    Inject<Ref<ILoginLoadUI>> loginLoadUIRef{this, "loginLoadUIRef"};
};

class RequestSecretQuestionUIView : public FormView, public IRequestSecretQuestionUI {
    void ConstructInputs() override {
        // Registered here because this class does not override Initialize; FormView calls this
        // hook while it initialises.
        requestSecretQuestionUIRef->Set(this);
        UserWarningLabel& errorLabel = ConstructWarning();
        usernameField = &ConstructUsernameLabel("reset-password-username");
        // Reading also clears the error, so opening the form again later starts without it. The
        // word notfound becomes the key reset-question-notfound.
        const std::string error = std::exchange(status->ErrorMessage, "");
        if (!error.empty()) SetWarning(errorLabel, "reset-question-" + error);
    }

    bool CanSubmit() const override { return AllHoldText({usernameField}); }

    void OnSubmit() override {
        // Kept beyond this form, since ResetPasswordUIView sends this name together with the new
        // password.
        status->Username = usernameField->GetText();
        submitEvent->Dispatch(status->Username);
        // The form stays visible until the answer, as sending does not change the state. Both
        // outcomes then enter a state with a new form, so nothing has to enable these buttons
        // again.
        DisableButtons();
    }

    void OnCancel() override { cancelEvent->Dispatch(); }

    Inject<Ref<IRequestSecretQuestionUI>> requestSecretQuestionUIRef{this, "requestSecretQuestionUIRef"};
    Inject<SubmitRequestSecretQuestionTapEvent> submitEvent{this, "submitEvent"};
    Inject<CancelRequestSecretQuestionTapEvent> cancelEvent{this, "cancelEvent"};
    Inject<RequestSecretQuestionStatus> status{this, "status"};

    Handle<TextField> usernameField;
};

class ResetPasswordUIView : public AbstractPasswordPanelUI, public IResetPasswordUI {
    void ConstructInputs() override {
        resetPasswordUIRef->Set(this);
        UserWarningLabel& errorLabel = ConstructWarning();
        // Shows the text that RequestSecretQuestionCommand stored, so that command must have
        // succeeded before this form opens.
        ConstructText(requestSecretQuestionStatus->SecretQuestion);
        secretAnswerField = &ConstructLabel("reset-password-secret-answer");
        ConstructPasswordInputs("reset-password", "reset-password-again");

        const std::string error = std::exchange(resetPasswordStatus->ErrorMessage, "");
        // Only a retry after an error goes on to refill the secret answer. The passwords are not
        // kept and have to be typed again.
        if (error.empty()) return;
        SetWarning(errorLabel, "reset-password-" + error);
        secretAnswerField->SetText(resetPasswordStatus->SecretAnswer);
    }

    bool CanSubmit() const override {
        // Once both fields are equal, checking the rules on one of them covers the other.
        return PasswordsMatch() && AccountRules::IsPasswordValid(passwordText->GetText());
    }

    void OnSubmit() override {
        resetPasswordStatus->SecretAnswer = secretAnswerField->GetText();
        // The values follow the field order of PasswordReset: name, password, answer. All are
        // strings, so a swapped pair would still compile.
        submitEvent->Dispatch(
            {requestSecretQuestionStatus->Username, passwordText->GetText(), secretAnswerField->GetText()});
        DisableButtons();
    }

    void OnCancel() override { cancelEvent->Dispatch(); }

    Inject<Ref<IResetPasswordUI>> resetPasswordUIRef{this, "resetPasswordUIRef"};
    Inject<SubmitResetPasswordTapEvent> submitEvent{this, "submitEvent"};
    Inject<CancelResetPasswordTapEvent> cancelEvent{this, "cancelEvent"};
    Inject<ResetPasswordStatus> resetPasswordStatus{this, "resetPasswordStatus"};
    Inject<RequestSecretQuestionStatus> requestSecretQuestionStatus{this, "requestSecretQuestionStatus"};

    Handle<TextField> secretAnswerField;
};

}  // namespace

// The classes are local to the unnamed namespace, so other code works with them through the
// interfaces in login_views.h.
WF_COMPONENT(LoginUIView);
WF_COMPONENT(LoginLoadUIView);
WF_COMPONENT(RequestSecretQuestionUIView);
WF_COMPONENT(ResetPasswordUIView);

}  // namespace wf
