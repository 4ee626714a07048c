/*
 * Builds the registration form, checks its fields through callbacks and sends the entries out as a
 * single event. The callbacks show or hide warnings, and CanSubmit reads the name warnings back,
 * so a visible one blocks the button. Whether a name is taken is asked when its editing ends, and
 * the reply comes in through SetNameExistsWarningVisible. Email and user name are saved on submit
 * for the form that follows a failure; the passwords and the secret answer are not.
 */
#include "engine/ui/dropdown.h"
#include "gamedata/session/login_model.h"
#include "online/forms/account_rules.h"
#include "online/forms/form_view.h"
#include "online/forms/login_signals.h"
#include "online/forms/login_views.h"

namespace wf {
namespace {

class RegisterUIView : public AbstractPasswordPanelUI, public IRegisterUI {
public:
    void Describe(Fields& f) override {
        AbstractPasswordPanelUI::Describe(f);
        f("termsToggleLabel", termsToggleLabel);
        f("toLoginButton", toLoginButton);
        f("disclaimerButton", disclaimerButton);
    }

    void Initialize() override {
        AbstractPasswordPanelUI::Initialize();
        registerUIRef->Set(this);
        if (userLoginStatus->HasFailed()) {
            emailText->SetText(userLoginStatus->Email);
            // Sets validEmail for the restored address. It must run before the failure is shown
            // below, because both use failWarning and a valid address hides that label.
            CheckEmail(userLoginStatus->Email);
            usernameText->SetText(userLoginStatus->Username);
            SetWarning(*failWarning, "register-" + userLoginStatus->FailMessage);
        }
        // Comes after the restore, since the email, name and failure word are read from this
        // status.
        userLoginStatus->Reset();
        Listen(disclaimerButton->ClickSignal, this, [this] { disclaimerTapEvent->Dispatch(); });
        Listen(toLoginButton->ClickSignal, this, [this] { alreadyHaveAccountTapEvent->Dispatch(); });
    }

    void SetNameExistsWarningVisible(bool nameExists) override {
        SetWarning(*usernameWarning, nameExists ? "register-nameexists" : "");
    }

private:
    void ConstructInputs() override {
        failWarning = &ConstructWarning();
        emailText = &ConstructEmailLabel("register-email", {this, &RegisterUIView::CheckEmail});
        // The first callback handles the finished name and may ask the server; the second only
        // tests its characters.
        usernameText = &ConstructUsernameLabel("register-username", {this, &RegisterUIView::OnEndEditUsername},
                                               {this, &RegisterUIView::CheckUsername});
        usernameWarning = &ConstructWarning();
        usernameInvalidWarning = &ConstructWarning();
        ConstructPasswordInputs("register-password", "register-password-again");
        ageToggle = &ConstructToggleLabel("register-age-toggle");
        secretQuestionDropdown = &ConstructDropdown(
            {"secret-question-1", "secret-question-2", "secret-question-3", "secret-question-4", "secret-question-5"});
        secretAnswerInput = &ConstructLabel("register-secret-answer");
    }

    void CheckEmail(const std::string& email) {
        // An empty field counts as valid so that it shows no warning. It still cannot be
        // submitted, because IsFilledIn asks for text.
        validEmail = email.empty() || AccountRules::IsEmail(email);
        SetWarning(*failWarning, validEmail ? "" : "register-invalid-email");
    }

    void CheckUsername(const std::string& name) {
        const bool isValid = name.empty() || AccountRules::IsUsername(name);
        SetWarning(*usernameInvalidWarning, isValid ? "" : "register-username-incorrect-characters");
    }

    void OnEndEditUsername(const std::string& name) {
        // Editing also ends when the form is closed.
        if (IsDestroyed()) return;
        CheckUsername(name);
        // An empty name is not worth a request. For other names the event carries the text to
        // CheckUserNameCommand, even if its characters were just found invalid.
        if (!name.empty()) endEditUsernameEvent->Dispatch(name);
    }

    bool IsFilledIn() const {
        // The terms toggle and the age toggle must both be on, in addition to the texts and the
        // matching passwords.
        return AllHoldText({emailText, usernameText, passwordText, secretAnswerInput}) && PasswordsMatch() &&
               ageToggle->Toggled() && termsToggleLabel->Toggled();
    }

    bool CanSubmit() const override {
        // The labels themselves serve as the state. The first holds the latest reply about a taken
        // name, the second the result of the character test, and hiding both unblocks the button.
        const bool hasNameWarning = usernameWarning->IsShowing() || usernameInvalidWarning->IsShowing();
        return validEmail && IsFilledIn() && !hasNameWarning;
    }

    void OnSubmit() override {
        // Saved before the dispatch, because RegisterUserCommand announces its start at once and
        // the loading screen then replaces this form.
        userLoginStatus->Email = emailText->GetText();
        userLoginStatus->Username = usernameText->GetText();
        // The values follow the field order of Registration. The secret question goes out as the
        // text of the chosen option, not as its index.
        registerTapEvent->Dispatch({emailText->GetText(), usernameText->GetText(), passwordText->GetText(),
                                    secretQuestionDropdown->Options().at(secretQuestionDropdown->Value()),
                                    secretAnswerInput->GetText()});
    }

    void OnCancel() override { cancelRegisterTapEvent->Dispatch(); }

    Inject<Ref<IRegisterUI>> registerUIRef{this, "registerUIRef"};
    Inject<RegisterTapEvent> registerTapEvent{this, "registerTapEvent"};
    Inject<AlreadyHaveAccountTapEvent> alreadyHaveAccountTapEvent{this, "alreadyHaveAccountTapEvent"};
    Inject<CancelRegisterTapEvent> cancelRegisterTapEvent{this, "cancelRegisterTapEvent"};
    Inject<DisclaimerTapEvent> disclaimerTapEvent{this, "disclaimerTapEvent"};
    Inject<EndEditUsernameEvent> endEditUsernameEvent{this, "endEditUsernameEvent"};
    Inject<UserLoginStatus> userLoginStatus{this, "userLoginStatus"};

    // Filled through Describe, like the two buttons below. The handles of the next group are set
    // by ConstructInputs and are not usable before the base Initialize has run.
    Handle<ToggleLabel> termsToggleLabel;
    Handle<AnimatedButton> toLoginButton;
    Handle<AnimatedButton> disclaimerButton;

    Handle<UserWarningLabel> failWarning;
    Handle<UserWarningLabel> usernameWarning;
    Handle<UserWarningLabel> usernameInvalidWarning;
    Handle<TextField> emailText;
    Handle<TextField> usernameText;
    Handle<TextField> secretAnswerInput;
    Handle<Dropdown> secretQuestionDropdown;
    Handle<ToggleLabel> ageToggle;
    // False until CheckEmail has run for the first time, so the form starts with its submit button
    // disabled.
    bool validEmail = false;
};

}  // namespace

WF_COMPONENT(RegisterUIView);

}  // namespace wf
