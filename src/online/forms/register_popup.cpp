/*
 * Implements the popup that invites a guest to register and the command that fills in its reason.
 * The view adds a decline event for the later button to what OkPopupView does for accepting, and
 * the command finds it through a shared reference.
 */
#include "online/forms/register_popup.h"

#include "engine/ui/text.h"
#include "framework/ui/ok_popup_view.h"
#include "gamedata/localization/localization_model.h"

namespace wf {
namespace {

class RegisterPopupUIView : public OkPopupView<IRegisterPopupUIView, PopupRegisterAcceptClickedEvent> {
public:
    void Describe(Fields& f) override {
        OkPopupView::Describe(f);
        f("registerReasonText", registerReasonText);
        f("laterButton", laterButton);
    }

    void Initialize() override {
        OkPopupView::Initialize();
        Listen(laterButton->ClickSignal, this, [this] { declineEvent->Dispatch(); });
    }

    void SetRegisterReasonText(std::string text) override { registerReasonText->SetText(std::move(text)); }

private:
    Inject<PopupRegisterDeclineClickedEvent> declineEvent{this, "declineEvent"};

    Handle<Text> registerReasonText;
    Handle<AnimatedButton> laterButton;
};

}  // namespace

WF_COMPONENT(RegisterPopupUIView);

void SetRegisterPopupReasonCommand::Execute(RegisterPopupReason reason) {
    // The reason supplies the end of the key, so cloud asks for popup-register-cloud. A new reason
    // needs a matching text.
    const std::string text = localizationModelRef->Get()->GetText("popup-register-" + ToText(reason));
    // Does nothing when no popup is alive, for example after it was closed.
    if (const auto popup = registerPopupUIViewRef->Live()) popup->SetRegisterReasonText(text);
}

}  // namespace wf
