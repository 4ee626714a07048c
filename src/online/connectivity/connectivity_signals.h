/*
 * Announces changes of the connection and the OK clicks on the two connection popups.
 */
#pragma once

#include "framework/core/signal.h"

namespace wf {

class InternetConnectedEvent : public Signal<> {};
class InternetDisconnectedEvent : public Signal<> {};
class PopupNoConnectionOkClickedEvent : public Signal<> {};
class PopupReconnectOkClickedEvent : public Signal<> {};

}  // namespace wf
