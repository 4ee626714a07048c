/*
 * Gives the sync's simple views their concrete classes. The framework's templates do the work, and
 * the reminder popup turns its two answers into the Yes and No events.
 */
#include "online/sync/sync_views.h"

#include "framework/ui/ok_popup_view.h"
#include "framework/ui/plain_ui_view.h"
#include "online/sync/sync_signals.h"

namespace wf {
namespace {

class SyncLoadUIView : public PlainUIView<ISyncLoadUI> {};
class SyncDoneUIView : public PlainUIView<ISyncDoneUI> {};

class CloudReminderPopupUIView
    : public OkNoPopupView<ICloudReminderPopupUI, PopupCloudReminderYesEvent, PopupCloudReminderNoEvent> {};

}  // namespace

WF_COMPONENT(SyncLoadUIView);
WF_COMPONENT(SyncDoneUIView);
WF_COMPONENT(CloudReminderPopupUIView);

}  // namespace wf
