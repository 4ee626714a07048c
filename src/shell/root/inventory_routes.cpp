#include "framework/ui/general_button_commands.h"
#include "progression/inventory/inventory_context.h"
#include "progression/inventory/inventory_hud_commands.h"
#include "progression/inventory/inventory_signals.h"
#include "shell/idle/idle_context.h"
#include "shell/root/game_context.h"
#include "shell/scenes/load_scene_context.h"
#include "shell/scenes/load_scene_signals.h"
#include "world/input/touch_signals.h"

// Into the inventory from exploring, and back; and the backpack where other states leave it.
// clang-format off
namespace wf {

void RouteInventory(Context& root) {
    root.OnChild<IdleContext, InventoryButtonClickedEvent>()
        .Do<SetInventoryButtonOpenedCommand>(true)
        .GotoState<InventoryContext>();

    root.OnChild<InventoryContext, InventoryButtonClickedEvent>()
        .Do<SetInventoryButtonOpenedCommand>(false)
        .GotoState<IdleContext>();

    root.OnChild<InventoryContext, OutsideUITapEvent>()
        .Do<SetGeneralButtonsEnabledCommand>(true)
        .Do<SetInventoryButtonOpenedCommand>(false)
        .GotoState<IdleContext>();

    root.OnChild<InventoryContext, SwipeMovedEvent>()
        .Do<SetGeneralButtonsEnabledCommand>(true)
        .Do<SetInventoryButtonOpenedCommand>(false)
        .GotoState<IdleContext>();

    root.OnChild<LoadSceneContext, LoadSceneUIPopupDoneEvent>()
        .Do<SetInventoryNewIndicatorVisibleCommand>(false, true);
}

}  // namespace wf
// clang-format on
