#include "online/sync/sync_views.h"

#include "framework/ui/ok_popup_view.h"
#include "framework/ui/plain_ui_view.h"
#include "online/sync/sync_signals.h"

namespace wf {
namespace {

class SyncLoadUIView : public PlainUIView<ISyncLoadUI> {};

class CloudReminderPopupUIView : public OkPopupView<ICloudReminderPopupUI, PopupCloudReminderYesEvent> {
public:
    void Describe(Fields& f) override {
        OkPopupView::Describe(f);
        f("noButton", noButton);
    }

    void Initialize() override {
        OkPopupView::Initialize();
        Listen(noButton->ClickSignal, this, [this] { noEvent->Dispatch(); });
    }

private:
    Inject<PopupCloudReminderNoEvent> noEvent{this, "noEvent"};

    Handle<AnimatedButton> noButton;
};

}  // namespace

WF_COMPONENT(SyncLoadUIView);
WF_COMPONENT(CloudReminderPopupUIView);

}  // namespace wf
