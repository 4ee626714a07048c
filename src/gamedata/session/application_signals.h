#pragma once

#include "framework/core/signal.h"

namespace wf {

/// True when the player comes back, false when they leave.
class ApplicationFocusEvent : public Signal<bool> {};
class ApplicationPauseEvent : public Signal<> {};
class ApplicationQuitEvent : public Signal<> {};
/// The back key, unless something is animating or a tutorial is running.
class ApplicationBackEvent : public Signal<> {};

}  // namespace wf
