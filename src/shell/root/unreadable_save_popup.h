#pragma once

#include "framework/core/signal.h"
#include "framework/ui/ui_view.h"

namespace wf {

/// Tells the player that their save was damaged and has been put aside.
class IUnreadableSavePopupUI : public virtual IUIView {};
class UnreadableSaveOkClickedEvent : public Signal<> {};

}  // namespace wf
