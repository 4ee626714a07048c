#include "framework/ui/general_button_commands.h"
#include "progression/inventory/inventory_context.h"
#include "progression/inventory/inventory_hud_commands.h"
#include "progression/inventory/inventory_signals.h"
#include "progression/level_rewards/level_reward_commands.h"
#include "shell/idle/idle_context.h"
#include "shell/root/game_context.h"
#include "world/input/touch_signals.h"

// Into the inventory from exploring, and back; and the backpack where other states leave it.
// clang-format off
namespace wf {

void RouteInventory(Context& root) {
    root.OnChild<IdleContext, InventoryButtonClickedEvent>()
        .Do<SetInventoryButtonOpenedCommand>(true)
        .GotoState<InventoryContext>();

    // The back key closes the level rewards over the inventory first.
    root.OnChild<InventoryContext, InventoryButtonClickedEvent>()
        .Do<AbortIfLevelRewardIsOpenCommand>()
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
}

}  // namespace wf
// clang-format on
