#include "online/connectivity/connectivity_bindings.h"

#include "framework/core/context.h"
#include "online/connectivity/connectivity_signals.h"

namespace wf {

void BindConnectivity(Context& root) {
    root.Bind<InternetConnectedEvent>();
    root.Bind<InternetDisconnectedEvent>();
    root.Bind<PopupNoConnectionOkClickedEvent>();
    root.Bind<PopupReconnectOkClickedEvent>();
}

}  // namespace wf
