/*
 * Fills the level reward list, records a claim and ends a chain of commands while the list is
 * open. The list is reached through a shared holder, and the reward table through the shared
 * reward status. A claim arrives as a copy of the reward, so recording it means writing its
 * content to the status and its mark to the table separately.
 */
#include "progression/level_rewards/level_reward_commands.h"

#include "analytics/analytics_service_sender.h"
#include "engine/core/log.h"
#include "framework/core/context.h"
#include "gamedata/localization/localization_model.h"
#include "gamedata/records/reward_status.h"
#include "gamedata/save/game_state_model.h"
#include "graffiti/palette/palette_libraries.h"
#include "progression/level_rewards/level_reward_ui.h"

namespace wf {

void BindLevelRewards(Context& root) {
    root.Bind<Ref<ILevelRewardUIView>>();
}

void InstantiateRewardItemsCommand::Execute() {
    const auto list = levelRewardUIRef->Live();
    const auto gameState = gameStateModelRef->Get();
    const auto& table = rewardStatus->RewardsLibrary;
    // A missing list or game state ends the command quietly; a missing table is logged.
    if (!list || !gameState) return;
    if (!table) return Log::Warning("There is no reward table to show the level rewards from.");
    list->LoadRewards(gameState->XP.CurrentLevel(), *table, localizationModelRef->Shared(),
                      GraffitiColorLibrary::Get());
}

void SetLevelRewardStatusToClaimedRewardCommand::Execute() {
    const RewardModel& claimed = *reward;
    RewardStatus& status = *rewardStatus;
    status.RewardType = claimed.RewardType;
    AnalyticsServiceSender::CLaimLevelRewardEvent(std::to_string(claimed.RequiredLevel));
    // These are cleared because the switch fills only what belongs to the claimed type: a colour
    // claim after a stencil claim leaves Stencil null.
    status.Stencil = nullptr;
    status.ColorPack = RewardModel::kNone;
    status.PlayerTitleIndex = 0;
    switch (claimed.RewardType) {
        case RewardType::COLOR: status.ColorPack = claimed.ColorPackReward; break;
        case RewardType::PLAYERTITLE: status.PlayerTitleIndex = claimed.PlayerTitleReward; break;
        case RewardType::STICKER:
        case RewardType::STENCIL: status.Stencil = claimed.StencilReward.Shared(); break;
        case RewardType::XP: status.XPReward = claimed.XPReward; break;
        case RewardType::NONE: break;
    }
    status.IsLevelUp = true;

    // The reward for level n must stand at index n - 1, so level 3 marks LevelRewards[2]. Level 0
    // would wrap to a huge index, which the test below turns away before the table is read. The
    // status fields are already set by then and stay set even when nothing is marked.
    const size_t index = static_cast<size_t>(claimed.RequiredLevel - 1);
    if (!status.RewardsLibrary || claimed.RequiredLevel < 1 || index >= status.RewardsLibrary->LevelRewards.size())
        return Log::Warning("The table has no level reward for level {} to mark as claimed.", claimed.RequiredLevel);
    status.RewardsLibrary->LevelRewards[index].Claimed = true;
}

void AbortIfLevelRewardIsOpenCommand::Execute() {
    const auto list = levelRewardUIRef->Live();
    if (list && list->IsOpen()) Abort();
}

}  // namespace wf
