/*
 * Shows the player the state of the connection and turns its changes into signals. The
 * disconnected icon asks for the state anew at each update, while InternetReachabilityView waits
 * to be told of a change and dispatches from there. The two popups add only their own interface
 * and OK signal to OkPopupView.
 */
#include "online/connectivity/connectivity_views.h"

#include "engine/core/global.h"
#include "framework/ui/ok_popup_view.h"
#include "gamedata/session/session_info.h"

namespace wf {
namespace {

class NoConnectionPopupUIView : public OkPopupView<INoConnectionPopupUIView, PopupNoConnectionOkClickedEvent> {};
class ReconnectPopupUIView : public OkPopupView<IReconnectPopupUIView, PopupReconnectOkClickedEvent> {};

class DisconnectedUIView : public View, public IDisconnectedUI {
public:
    void Describe(Fields& f) override {
        f("icon", icon);
        f("window", window);
        f("iconButton", iconButton);
        f("closeButton", closeButton);
    }

    void Initialize() override {
        uiRef->Set(this);
        Listen(iconButton->ClickSignal, this, [this] { window->SetActive(true); });
        Listen(closeButton->ClickSignal, this, [this] { window->SetActive(false); });
        window->SetActive(false);
        // Update does not touch the icon for a guest, so hiding it here is what keeps it hidden
        // for one.
        icon->SetActive(false);
    }

    void PopoutAndDestroy() override { Destroy(); }

private:
    void Update() override {
        // Anything short of verified shows the icon, even a check that is still pending, for which
        // no signal is raised.
        if (!SessionInfo::Guest()) icon->SetActive(!Global<Reachability>().IsVerified());
    }

    Inject<Ref<IDisconnectedUI>> uiRef{this, "uiRef"};

    Handle<SceneObject> icon;
    Handle<SceneObject> window;
    Handle<AnimatedButton> iconButton;
    Handle<AnimatedButton> closeButton;
};

}  // namespace

WF_COMPONENT(NoConnectionPopupUIView);
WF_COMPONENT(ReconnectPopupUIView);
WF_COMPONENT(DisconnectedUIView);

void InternetReachabilityView::Initialize() {
    Listen(Global<Reachability>().StatusChanged, this, &InternetReachabilityView::OnStatusChanged);
}

// A pending check raises neither event, as its outcome is open. A status that goes from verified
// to pending and back therefore raises the connected event again with no disconnected event
// between, and listeners must cope with that.
void InternetReachabilityView::OnStatusChanged(ReachabilityStatus status) {
    if (status == ReachabilityStatus::Verified) {
        internetConnectedEvent->Dispatch();
    } else if (status != ReachabilityStatus::PendingVerification) {
        internetDisconnectedEvent->Dispatch();
    }
}

}  // namespace wf
