#include "framework/ui/ok_popup_view.h"
#include "shell/screens/pause/pause_signals.h"
#include "shell/screens/pause/pause_ui.h"

namespace wf {
namespace {

class LogoutWarningPopupUIView : public OkPopupView<ILogoutWarningPopupUIView, PopupLogoutOkClickedEvent> {
public:
    void Describe(Fields& f) override {
        OkPopupView::Describe(f);
        f("noButton", noButton);
    }

    void Initialize() override {
        OkPopupView::Initialize();
        Listen(noButton->ClickSignal, this, [this] { popupLogoutNoClickedEvent->Dispatch(); });
    }

private:
    Inject<PopupLogoutNoClickedEvent> popupLogoutNoClickedEvent{this, "popupLogoutNoClickedEvent"};

    Handle<AnimatedButton> noButton;
};

}  // namespace

WF_COMPONENT(LogoutWarningPopupUIView);

}  // namespace wf
