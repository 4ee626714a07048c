#pragma once

#include <memory>

#include "framework/core/command.h"

namespace wf {

class IncreaseXPEvent;
struct GameStateModel;
struct RewardStatus;

/// Records the reward of `RewardStatus` in the game state. What the player has already is neither added nor reported
/// again.
class UnlockRewardCommand : public Command {
    Inject<RewardStatus> rewardStatus{this, "rewardStatus"};
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    Inject<IncreaseXPEvent> increaseXPEvent{this, "increaseXPEvent"};

    void Execute() override;
    void UnlockPicture(GameStateModel& gameState) const;
};

}  // namespace wf
