/*
 * Two popups for shared walls: one shows an error text, the other turns its two buttons into
 * signals.
 */
#include "social/sharedwalls/shared_wall_views.h"

#include "engine/ui/text.h"

namespace wf {

WF_COMPONENT(SharedWallErrorUIView);
WF_COMPONENT(SharedWallNotificationUI);

void SharedWallErrorUIView::Describe(Fields& f) {
    OkPopupView::Describe(f);
    f("message", message);
}

void SharedWallErrorUIView::Show(const std::string& text) {
    message->SetText(text);
}

void SharedWallNotificationUI::Describe(Fields& f) {
    f("panel", panel);
    f("goToButton", goToButton);
    f("cancelButton", cancelButton);
}

void SharedWallNotificationUI::Initialize() {
    notificationRef->Set(this);
    // The list is read at the click, because SetWalls may fill it after this runs. With no walls,
    // the signal carries an empty id.
    Listen(goToButton->ClickSignal, this, [this] { goToEvent->Dispatch(walls.empty() ? "" : walls.front()); });
    Listen(cancelButton->ClickSignal, this, [this] { cancelEvent->Dispatch(); });
}

void SharedWallNotificationUI::PopoutAndDestroy() {
    panel->PopOut(true);
    ViewHelper::RemoveViewComponent(*this);
}

}  // namespace wf
