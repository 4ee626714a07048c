#include "online/sync/sync_views.h"

#include "framework/helpers/view_helper.h"
#include "framework/ui/animated_button.h"
#include "framework/ui/animated_panel.h"
#include "framework/ui/plain_ui_view.h"
#include "online/sync/sync_signals.h"

namespace wf {
namespace {

class SyncLoadUIView : public PlainUIView<ISyncLoadUI> {};

class CloudReminderPopupUIView : public View, public ICloudReminderPopupUI {
public:
    void Describe(Fields& f) override {
        f("panel", panel);
        f("yesButton", yesButton);
        f("noButton", noButton);
    }

    void Initialize() override {
        popupRef->Set(this);
        Listen(yesButton->ClickSignal, this, [this] { yesEvent->Dispatch(); });
        Listen(noButton->ClickSignal, this, [this] { noEvent->Dispatch(); });
    }

    void PopoutAndDestroy() override {
        panel->PopOut(true);
        ViewHelper::RemoveViewComponent(*this);
    }

private:
    Inject<Ref<ICloudReminderPopupUI>> popupRef{this, "popupRef"};
    Inject<PopupCloudReminderYesEvent> yesEvent{this, "yesEvent"};
    Inject<PopupCloudReminderNoEvent> noEvent{this, "noEvent"};

    Handle<AnimatedPanel> panel;
    Handle<AnimatedButton> yesButton;
    Handle<AnimatedButton> noButton;
};

}  // namespace

WF_COMPONENT(SyncLoadUIView);
WF_COMPONENT(CloudReminderPopupUIView);

}  // namespace wf
