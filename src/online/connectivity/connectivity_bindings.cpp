#include "online/connectivity/connectivity_bindings.h"

#include "framework/core/context.h"
#include "online/connectivity/connectivity_signals.h"
#include "online/connectivity/connectivity_views.h"

namespace wf {

void BindConnectivity(Context& root) {
    root.Bind<InternetConnectedEvent>();
    root.Bind<InternetDisconnectedEvent>();
    root.Bind<PopupNoConnectionOkClickedEvent>();
    root.Bind<PopupReconnectOkClickedEvent>();
    // The pause menu keeps its own; this one serves the device's menu.
    root.Bind<Ref<INoConnectionPopupUIView>>();
}

}  // namespace wf
