#include "progression/level_rewards/level_reward_context.h"

#include "framework/core/context_commands.h"
#include "framework/ui/ui_commands.h"
#include "gamedata/session/application_signals.h"
#include "progression/inventory/inventory_commands.h"
#include "progression/level_rewards/level_reward_commands.h"
#include "progression/level_rewards/level_reward_signals.h"
#include "progression/level_rewards/level_reward_ui.h"
#include "progression/rewards/stencil_reward_context.h"
#include "progression/xp/xp_bar.h"
#include "progression/xp/xp_bar_commands.h"

// clang-format off
namespace wf {

void LevelRewardContext::SetBindings() {
    Context::SetBindings();
    Bind<ClaimLevelRewardEvent>();
    Bind<LevelRewardCloseInputEvent>();

    // The notice on the bar agrees with the list, also for a level reached before the game was started again.
    On<EnterContextSignal>()
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/LevelRewardUI", CanvasLayer::Window)
        .Do<InstantiateRewardItemsCommand>()
        .Do<SetXPBarNotifyLevelUpVisibleIfRequiredCommand>()
        .Dispatch<ShowXPBarEvent>();

    On<LeaveContextSignal>()
        .Do<DestroyUIViewRefCommand<ILevelRewardUIView>>(UIDestroyMode::Popout);

    // The inventory keeps the bar for itself.
    On<LeaveContextSignal>()
        .Do<AbortIfInventoryOpenedCommand>()
        .Dispatch<HideXPBarEvent>();

    // The popup over the list takes the key first, one layer at a time.
    On<ApplicationBackEvent>()
        .Do<AbortIfContextHasChildrenCommand>()
        .Dispatch<LevelRewardCloseInputEvent>();

    // The root opens the list on the same tap, and only when it is closed.
    On<XPBarClickedEvent>()
        .Dispatch<LevelRewardCloseInputEvent>();

    On<ClaimLevelRewardEvent>()
        .Do<SetLevelRewardStatusToClaimedRewardCommand>()
        .GotoState<StencilRewardContext>();

    On<ClaimLevelRewardEvent>()
        .Do<SetXPBarNotifyLevelUpVisibleIfRequiredCommand>();

    On<LevelRewardCloseInputEvent>()
        .Remove();
}

}  // namespace wf
