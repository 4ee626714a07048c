#pragma once

#include "engine/net/reachability.h"
#include "framework/ui/ui_view.h"
#include "online/connectivity/connectivity_signals.h"

namespace wf {

class INoConnectionPopupUIView : public virtual IUIView {};
class IReconnectPopupUIView : public virtual IUIView {};
/// The icon that a registered player sees while there is no connection, and the window that explains it.
class IDisconnectedUI : public virtual IUIView {};

/// Turns the changes of reachability into signals.
class InternetReachabilityView : public View {
public:
    void Initialize() override;

private:
    void OnStatusChanged(ReachabilityStatus status);

    Inject<InternetConnectedEvent> internetConnectedEvent{this, "internetConnectedEvent"};
    Inject<InternetDisconnectedEvent> internetDisconnectedEvent{this, "internetDisconnectedEvent"};
};

}  // namespace wf
