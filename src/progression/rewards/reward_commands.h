#pragma once

#include <memory>
#include <string_view>

#include "framework/core/command.h"

namespace wf {

class IMission;
class IncreaseXPEvent;
class IStencilRewardUI;
class Sprite;
struct GameStateModel;
struct RewardStatus;

/// The locked stencil shape named like the page, or null when the content has none.
std::shared_ptr<Sprite> FindPageStencil(std::string_view pageKey);
/// Makes the page's stencil the reward. A page without a shape is logged and leaves no picture.
void SetPageStencilReward(RewardStatus& rewardStatus, std::string_view pageKey);

/// Records the reward of `RewardStatus` in the game state. What the player has already is neither added nor reported
/// again; a sticker or stencil without a picture is logged and skipped.
class UnlockRewardCommand : public Command {
    Inject<RewardStatus> rewardStatus{this, "rewardStatus"};
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    Inject<IncreaseXPEvent> increaseXPEvent{this, "increaseXPEvent"};

    void Execute() override;
    void UnlockPicture(GameStateModel& gameState) const;
};

/// Marks the reward table for the loaded game: what each level reward needs, and which rewards are had already.
class LoadRewardLibraryCommand : public Command {
    Inject<RewardStatus> rewardStatus{this, "rewardStatus"};
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};

    void Execute() override;
};

class ResetRewardStatusCommand : public Command {
    Inject<RewardStatus> rewardStatus{this, "rewardStatus"};

    void Execute() override;
};

/// The stencil of the journal's current page.
class SetLevelRewardStatusToCurrentPageCommand : public Command {
    Inject<RewardStatus> rewardStatus{this, "rewardStatus"};
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};

    void Execute() override;
};

/// The sticker of the mission being claimed.
class SetLevelRewardStatusToMissionRewardCommand : public Command {
    Inject<RewardStatus> rewardStatus{this, "rewardStatus"};
    InjectParameter<Handle<IMission>> mission{this, "mission"};

    void Execute() override;
};

/// Goes on only once the player owns an item of the inventory.
class AbortIfNoItemUnlockedCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};

    void Execute() override;
};

/// Taps and the back key do nothing until the popup has fully appeared. A popup that is gone never holds them.
class AbortIfStencilRewardIsPoppingInCommand : public Command {
    Inject<Ref<IStencilRewardUI>> stencilRewardUIRef{this, "stencilRewardUIRef"};

    void Execute() override;
};

}  // namespace wf
