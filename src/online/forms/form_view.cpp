#include "online/forms/form_view.h"

#include "engine/core/global.h"
#include "framework/ui/ui_hooks.h"
#include "online/forms/account_rules.h"

namespace wf {

void FormView::Describe(Fields& f) {
    AbstractUserPanelUIView::Describe(f);
    f("submitButton", submitButton);
    f("cancelButton", cancelButton);
}

void FormView::Initialize() {
    ConstructInputs();
    Listen(submitButton->ClickSignal, this, &FormView::OnSubmit);
    if (cancelButton) Listen(cancelButton->ClickSignal, this, &FormView::OnCancel);
}

std::string FormView::Localized(const std::string& key) {
    return Global<UIHooks>().GetText(key, true);
}

bool FormView::AllHoldText(std::initializer_list<const TextField*> fields) {
    return std::ranges::none_of(fields, [](const TextField* field) { return field->GetText().empty(); });
}

void FormView::SetWarning(UserWarningLabel& warning, const std::string& key) {
    key.empty() ? warning.HideWarning() : warning.ShowWarning(Localized(key));
}

void FormView::SetSubmitEnabled(bool enabled) {
    if (enabled != submitButton->Enabled()) enabled ? submitButton->Enable() : submitButton->Disable();
}

void FormView::DisableButtons() {
    submitButton->Disable();
    cancelButton->Disable();
}

void AbstractPasswordPanelUI::ConstructPasswordInputs(const std::string& passwordKey,
                                                      const std::string& passwordAgainKey) {
    passwordText = &ConstructLabel(passwordKey, {}, {this, &AbstractPasswordPanelUI::CheckPassword});
    passwordWarning = &ConstructWarning();
    passwordAgainText = &ConstructLabel(passwordAgainKey, {}, {this, &AbstractPasswordPanelUI::CheckPasswordAgain});
    passwordAgainWarning = &ConstructWarning();
    passwordText->SetContentType(ContentType::Password);
    passwordAgainText->SetContentType(ContentType::Password);
    ConstructSubText(Localized("register-password-explain"));
}

void AbstractPasswordPanelUI::CheckPassword(const std::string& password) {
    SetWarning(*passwordWarning, AccountRules::PasswordFault(password));
}

void AbstractPasswordPanelUI::CheckPasswordAgain(const std::string& again) {
    SetWarning(*passwordAgainWarning, again.empty() || PasswordsMatch() ? "" : "register-password-does-not-match");
}

}  // namespace wf
