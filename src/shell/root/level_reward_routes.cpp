#include "framework/core/context_commands.h"
#include "progression/inventory/inventory_context.h"
#include "progression/level_rewards/level_reward_commands.h"
#include "progression/level_rewards/level_reward_context.h"
#include "progression/xp/xp_bar.h"
#include "shell/idle/idle_context.h"
#include "shell/root/game_context.h"

// The list of level rewards.
// clang-format off
namespace wf {

void RouteLevelRewards(Context& root) {
    // A tap on the bar opens the list beside the street or the open inventory, whose state stays as it was; while the
    // list is open the same tap is the list's to close. Over any other screen the list would stack a second layer on
    // it.
    root.On<XPBarClickedEvent>()
        .Do<AbortIfLevelRewardIsOpenCommand>()
        .Do<AbortUnlessStateIsCommand<IdleContext, InventoryContext>>()
        .AddContext<LevelRewardContext>();
}

}  // namespace wf
