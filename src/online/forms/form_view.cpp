/*
 * Gives forms their shared behaviour: a submit button that works only while the form is filled in
 * and idle, a cancel button, warnings and a busy spinner. Initialize lets the subclass build its
 * inputs and then connects the buttons; a click passes through Submit to the subclass's OnSubmit.
 * AbstractPasswordPanelUI adds a password field and its repetition, each with a warning of its
 * own.
 */
#include "online/forms/form_view.h"

#include "engine/core/global.h"
#include "engine/ui/keyboard_navigator.h"
#include "framework/ui/ui_hooks.h"
#include "online/forms/account_rules.h"

namespace wf {

void FormView::Describe(Fields& f) {
    AbstractUserPanelUIView::Describe(f);
    f("submitButton", submitButton);
    f("submitButtonText", submitButtonText);
    f("submitButtonSpinner", submitButtonSpinner);
    f("cancelButton", cancelButton);
}

void FormView::Initialize() {
    // Comes first, because the Update call at the end asks CanSubmit, which may read the inputs.
    ConstructInputs();
    Listen(submitButton->ClickSignal, this, &FormView::Submit);
    Listen(cancelButton->ClickSignal, this, &FormView::OnCancel);
    // The form's object needs a KeyboardNavigator in its hierarchy, as the result is used without
    // a test.
    Object().GetComponentInChildren<KeyboardNavigator>()->SetDefaultControl(submitButton->GetComponent<Selectable>());
    Update();
}

void FormView::Update() {
    const bool enabled = !isBusy && CanSubmit();
    // The button is touched only when its state has to change, not at each update.
    if (enabled != submitButton->Enabled()) submitButton->SetInteractable(enabled);
}

void FormView::Submit() {
    // The click arrives after its animation, during which the form may have changed.
    if (!isBusy && CanSubmit()) OnSubmit();
}

std::string FormView::Localized(const std::string& key) {
    return Global<UIHooks>().GetText(key, true);
}

std::string FormView::Unconverted(const std::string& key) {
    return Global<UIHooks>().GetText(key, false);
}

bool FormView::AllHoldText(std::initializer_list<const TextField*> fields) {
    // Spaces count as text, and an empty list of fields counts as filled in.
    return std::ranges::none_of(fields, [](const TextField* field) { return field->GetText().empty(); });
}

void FormView::SetWarning(UserWarningLabel& warning, const std::string& key) {
    // An empty key hides the warning, so the result of a check can be passed straight in:
    // PasswordFault returns one for a good password.
    key.empty() ? warning.HideWarning() : warning.ShowWarning(Localized(key));
}

void FormView::SetBusy(bool busy) {
    isBusy = busy;
    submitButtonText->SetActive(!busy);
    submitButtonSpinner->SetActive(busy);
    // Applies the new state at once. Leaving the busy state enables the button only if CanSubmit
    // agrees.
    Update();
}

void FormView::DisableButtons() {
    // Disabling the submit button alone would not last, since the next Update would enable it
    // again; the busy flag holds it down.
    SetBusy(true);
    cancelButton->Disable();
}

void AbstractPasswordPanelUI::ConstructPasswordInputs(const std::string& passwordKey,
                                                      const std::string& passwordAgainKey) {
    passwordText = &ConstructLabel(passwordKey, {}, {this, &AbstractPasswordPanelUI::CheckPassword});
    passwordWarning = &ConstructWarning();
    passwordAgainText = &ConstructLabel(passwordAgainKey, {}, {this, &AbstractPasswordPanelUI::CheckPasswordAgain});
    passwordAgainWarning = &ConstructWarning();
    passwordText->SetContentType(TextFieldType::Password);
    passwordAgainText->SetContentType(TextFieldType::Password);
    ConstructSubText(Localized("register-password-explain"));
}

void AbstractPasswordPanelUI::CheckPassword(const std::string& password) {
    SetWarning(*passwordWarning, AccountRules::PasswordFault(password));
}

void AbstractPasswordPanelUI::CheckPasswordAgain(const std::string& again) {
    // An empty repetition draws no warning, so the player is not told of a mismatch before typing
    // anything there.
    SetWarning(*passwordAgainWarning, again.empty() || PasswordsMatch() ? "" : "register-password-does-not-match");
}

}  // namespace wf
