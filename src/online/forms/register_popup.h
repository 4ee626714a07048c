#pragma once

#include <string>

#include "framework/core/command.h"
#include "framework/ui/ui_view.h"

// Invites a guest to register when they reach for something that needs an account.
namespace wf {

struct LocalizationModel;

WF_ENUM(RegisterPopupReason, pixwell, cloud, sharedwall, communitygalery);

class PopupRegisterAcceptClickedEvent : public Signal<> {};
class PopupRegisterDeclineClickedEvent : public Signal<> {};

class IRegisterPopupUIView : public virtual IUIView {
public:
    virtual void SetRegisterReasonText(std::string text) = 0;
};

class SetRegisterPopupReasonCommand : public CommandWith<RegisterPopupReason> {
    Inject<Ref<IRegisterPopupUIView>> registerPopupUIViewRef{this, "registerPopupUIViewRef"};
    Inject<Ref<LocalizationModel>> localizationModelRef{this, "localizationModelRef"};

    void Execute(RegisterPopupReason reason) override;
};

}  // namespace wf
