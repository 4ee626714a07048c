#pragma once

#include "framework/ui/general_button.h"
#include "framework/ui/ui_view.h"

namespace wf {

/// The city map's window. It is made anew each time the map opens, so it shows the game state of that moment.
class IMapUI : public virtual IUIView {};

/// The map's button in the opened inventory.
class IMapButtonUI : public virtual IGeneralButtonUI {};

}  // namespace wf
