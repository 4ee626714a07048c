/*
 * Lets commands and contexts hold and steer the forms without knowing the concrete view classes.
 * The virtual base is shared with the one FormView names, so a form has a common IUIView part for
 * both.
 */
#pragma once

#include "framework/ui/ui_view.h"

namespace wf {

class ILoginUI : public virtual IUIView {
public:
    virtual void SetCancelButtonVisible(bool visible) = 0;
};

class IRegisterUI : public virtual IUIView {
public:
    virtual void SetNameExistsWarningVisible(bool nameExists) = 0;
};

class ILoginLoadUI : public virtual IUIView {};
class IRequestSecretQuestionUI : public virtual IUIView {};
class IResetPasswordUI : public virtual IUIView {};

}  // namespace wf
