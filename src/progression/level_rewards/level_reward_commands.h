#pragma once

#include "framework/core/context_commands.h"
#include "gamedata/libraries/rewards_library.h"

namespace wf {

class ILevelRewardUIView;
struct GameStateModel;
struct LocalizationModel;
struct RewardStatus;

/// The holder of the list, which the root's tap on the bar tests.
void BindLevelRewards(Context& root);

/// Fills the list from the loaded reward table for the player's level. Without a table the list stays empty.
class InstantiateRewardItemsCommand : public Command {
    Inject<Ref<ILevelRewardUIView>> levelRewardUIRef{this, "levelRewardUIRef"};
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};
    Inject<Ref<LocalizationModel>> localizationModelRef{this, "localizationModelRef"};
    Inject<RewardStatus> rewardStatus{this, "rewardStatus"};

    void Execute() override;
};

/// Makes the claimed level reward the one that the popup gives, and marks it claimed in the table. The table entry is
/// found by the reward's level, so that a table loaded again meanwhile is marked too.
class SetLevelRewardStatusToClaimedRewardCommand : public Command {
    InjectParameter<RewardModel> reward{this, "reward"};
    Inject<RewardStatus> rewardStatus{this, "rewardStatus"};

    void Execute() override;
};

/// Ends the chain while the list is open. A list that is gone is not open.
class AbortIfLevelRewardIsOpenCommand : public Command {
    Inject<Ref<ILevelRewardUIView>> levelRewardUIRef{this, "levelRewardUIRef"};

    void Execute() override;
};

}  // namespace wf
