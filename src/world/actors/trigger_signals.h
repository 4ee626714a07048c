#pragma once

#include <string>

#include "framework/core/signal.h"

namespace wf {

/// Carries a key, which every actor hears.
class TriggerEvent : public Signal<std::string> {};

// Each of these is forwarded to `TriggerEvent` by the state in which it counts.
class TriggerTapEvent : public TriggerEvent {};
class TriggerTransitionEvent : public TriggerEvent {};
class TriggerPaintEvent : public TriggerEvent {};
/// When a dialog, or the tutorial that ends with it, is finished; with the trigger's own key, not the dialog's.
class TriggerDialogEvent : public TriggerEvent {};

}  // namespace wf
