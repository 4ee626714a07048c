#pragma once

#include "framework/core/context_commands.h"
#include "framework/core/inject.h"
#include "framework/core/ref.h"
#include "framework/helpers/command_condition.h"
#include "progression/rewards/stencil_reward_context.h"

namespace wf {

class IPhotoFeedService;
struct GameStateModel;
struct LoginModel;
struct PhoneStatus;
struct RewardStatus;

/// A new, empty post being made.
class ResetPhotoPostCommand : public Command {
    Inject<PhoneStatus> phoneStatus{this, "phoneStatus"};

    void Execute() override;
};

/// Sends the post being made. On success the post takes its id on the portal and the player's nickname and title; on
/// failure the chain aborts and the post stays as it was, to be sent again.
class UploadPhonePostCommand : public Command {
    Inject<IPhotoFeedService> photoFeedService{this, "photoFeedService"};
    Inject<Ref<LoginModel>> loginModelRef{this, "loginModelRef"};
    Inject<PhoneStatus> phoneStatus{this, "phoneStatus"};

    void ExecuteOverTime() override;
};

/// The post just made heads the World feed and the personal feed: one object in both.
class AddPhonePostToFeedCommand : public Command {
    Inject<PhoneStatus> phoneStatus{this, "phoneStatus"};

    void Execute() override;
};

/// A post is being made while `PostBeingMade` is set. `IsTrue` aborts while posting, `IsFalse` while not; the other
/// two never abort.
class AbortIfWasPostingCommand : public CommandWith<CommandCondition> {
    Inject<PhoneStatus> phoneStatus{this, "phoneStatus"};

    void Execute(CommandCondition condition) override;
};

class IncreasePixwellPostsMadeInGameStateCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};

    void Execute() override;
};

class IncreasePixwellSharesMadeInGameStateCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};

    void Execute() override;
};

/// The event-hub entry for the artwork just posted.
class SendAnalyticsForPixwellEntryCommand : public Command {
    Inject<Ref<LoginModel>> loginModelRef{this, "loginModelRef"};
    Inject<PhoneStatus> phoneStatus{this, "phoneStatus"};

    void Execute() override;
};

namespace ShareReward {

inline constexpr int MIN_SECONDS_BETWEEN_REWARDS = 3600;
inline constexpr std::string_view kFolder = "StencilShapes/LockedShapes/4_ShareRewards";

/// Once more than an hour (UTC) has passed since the last share reward, the first stencil of the share rewards that
/// the player lacks goes into the reward status and the time is kept; false when there is nothing to give.
bool Grant(GameStateModel& gameState, RewardStatus& rewardStatus);

}  // namespace ShareReward

/// Opens the share reward's popup when one is due, and the fallback state otherwise: once, either way. The time of the
/// last reward moves only when a stencil is given, so hours without one do not add up.
template <class Fallback>
class RewardStencilIfNeededCommand : public ContextCommand {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    Inject<RewardStatus> rewardStatus{this, "rewardStatus"};

    std::vector<MadeContext> Makes() const override {
        return {{MadeContext::Place::State, &Internal::MakeContext<StencilRewardContext>},
                {MadeContext::Place::State, &Internal::MakeContext<Fallback>}};
    }
    void Execute() override {
        if (ShareReward::Grant(*gameStateRef->Get(), *rewardStatus))
            context->SetContextState<StencilRewardContext>();
        else
            context->SetContextState<Fallback>();
    }
};

}  // namespace wf
