/*
 * Short commands that reach the XP bar through a shared view reference and do nothing when no bar
 * is live. The title and the notice are worked out from the saved game at the moment a command
 * runs, so a later change shows only after another run.
 */
#include "progression/xp/xp_bar_commands.h"

#include <algorithm>

#include "gamedata/libraries/rewards_library.h"
#include "gamedata/localization/localization_model.h"
#include "gamedata/records/reward_status.h"
#include "gamedata/save/game_state_model.h"
#include "progression/titles/player_title.h"
#include "progression/xp/xp_bar.h"

namespace wf {

void AbortIfXPTweenIsInProgress::Execute() {
    const auto bar = xpUIViewRef->Live();
    if (bar && bar->IsXPTweenInProgress()) Abort();
}

void SetPlayerTitleInXPBarCommand::Execute() {
    const auto bar = xpUIViewRef->Live();
    const auto gameState = gameStateModelRef->Get();
    if (!bar || !gameState) return;
    const int title = gameState->CurrentPlayerTitle;
    // A number that is no title clears the text, so a title worn earlier does not linger.
    bar->SetPlayerTitle(!PlayerTitleHelper::IsTitle(title)
                            ? std::string()
                            : localizationModelRef->Get()->GetText(PlayerTitleHelper::FormatKey(title)));
}

void SetXPBarNotifyLevelUpVisibleIfRequiredCommand::Execute() {
    const auto bar = xpUIViewRef->Live();
    const auto gameState = gameStateModelRef->Get();
    const auto& table = rewardStatus->RewardsLibrary;
    if (!bar || !gameState || !table) return;
    const int level = gameState->XP.CurrentLevel();
    bar->SetNotifyLevelUpVisible(std::ranges::any_of(table->LevelRewards, [level](const RewardModel& reward) {
        // At level 3 an unclaimed reward for level 3 lights the notice, while one for level 4 does
        // not.
        return reward.RequiredLevel <= level && !reward.Claimed;
    }));
}

void ShowLevelUpRewardsReminderCommand::Execute() {
    if (const auto bar = xpUIViewRef->Live()) bar->ShowLevelRewardsReminder();
}

}  // namespace wf
