#pragma once

#include <initializer_list>
#include <string>

#include "engine/ui/text_field.h"
#include "framework/ui/animated_button.h"
#include "framework/ui/ui_view.h"
#include "framework/ui/user_panel.h"

namespace wf {

/// An account form with a submit and a cancel button. It builds its rows when it is initialised, and its state destroys
/// it on leaving.
class FormView : public AbstractUserPanelUIView, public virtual IUIView {
public:
    void Describe(Fields& f) override;
    void Initialize() override;
    void PopoutAndDestroy() override { Destroy(); }

protected:
    virtual void ConstructInputs() = 0;
    /// Asked every frame; the submit button is enabled exactly while it holds and no request is out.
    virtual bool CanSubmit() const { return true; }
    virtual void OnSubmit() = 0;
    virtual void OnCancel() = 0;

    static std::string Localized(const std::string& key);
    /// For a text that is also compared, such as an option that a filter searches.
    static std::string Unconverted(const std::string& key);
    static bool AllHoldText(std::initializer_list<const TextField*> fields);
    /// Shows the text of the key, or hides the warning for an empty key.
    static void SetWarning(UserWarningLabel& warning, const std::string& key);

    /// While a request is out, the submit button is disabled and shows a spinner in place of its text.
    void SetBusy(bool busy);
    /// For a request whose answer replaces the form.
    void DisableButtons();

    Handle<AnimatedButton> cancelButton;

private:
    void Update() override;
    void Submit();

    Handle<AnimatedButton> submitButton;
    Handle<SceneObject> submitButtonText;
    Handle<SceneObject> submitButtonSpinner;
    bool isBusy = false;
};

/// A form that asks for a new password twice.
class AbstractPasswordPanelUI : public FormView {
protected:
    void ConstructPasswordInputs(const std::string& passwordKey, const std::string& passwordAgainKey);
    bool PasswordsMatch() const { return passwordText->GetText() == passwordAgainText->GetText(); }

    Handle<TextField> passwordText;
    Handle<TextField> passwordAgainText;

private:
    void CheckPassword(const std::string& password);
    void CheckPasswordAgain(const std::string& again);

    Handle<UserWarningLabel> passwordWarning;
    Handle<UserWarningLabel> passwordAgainWarning;
};

}  // namespace wf
