#include "gamedata/save/save_commands.h"
#include "gamedata/signals/reward_signals.h"
#include "gamedata/signals/xp_signals.h"
#include "online/profile/player_title_commands.h"
#include "progression/rewards/reward_commands.h"
#include "progression/rewards/stencil_reward_context.h"
#include "progression/rewards/stencil_reward_signals.h"
#include "progression/titles/title_signals.h"
#include "progression/xp/xp_bar_commands.h"
#include "progression/xp/xp_commands.h"
#include "shell/idle/idle_context.h"
#include "shell/root/game_context.h"
#include "social/messaging/messaging_signals.h"

// Experience, rewards and titles.
// clang-format off
namespace wf {

void RouteProgression(Context& root) {
    root.On<UnlockRewardEvent>()
        .Do<UnlockRewardCommand>();

    // Every gain is saved at once.
    root.On<IncreaseXPEvent>()
        .Do<AddXPFromEventCommand>()
        .Do<SaveGameStateCommand>();

    // The states that hand out rewards open the popup as their own child; one that is the root's state returns to the
    // street.
    root.OnChild<StencilRewardContext, StencilRewardDoneEvent>()
        .GotoState<IdleContext>();

    // Wherever a title is chosen.
    root.On<ChangePlayerTitleClickedEvent>()
        .Do<UpdatePlayerTitleCommand>();

    root.On<GameStateCurrentPlayerTitleChangedEvent>()
        .Do<SetPlayerTitleInXPBarCommand>();

    // A new level may bring messages. Only the bar raises the event, once for each gain that reaches a new level.
    root.On<LevelIncreasedEvent>()
        .Dispatch<RefreshMessagesEvent>()
        .Do<SetXPBarNotifyLevelUpVisibleIfRequiredCommand>();
}

}  // namespace wf
