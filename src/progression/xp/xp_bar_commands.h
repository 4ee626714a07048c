#pragma once

#include "framework/core/command.h"

namespace wf {

class IXPUIView;
struct GameStateModel;
struct LocalizationModel;
struct RewardStatus;

/// Holds back what would open over the street while the bar counts a gain.
class AbortIfXPTweenIsInProgress : public Command {
    Inject<Ref<IXPUIView>> xpUIViewRef{this, "xpUIViewRef"};

    void Execute() override;
};

/// The worn title's text, or nothing when no title is worn.
class SetPlayerTitleInXPBarCommand : public Command {
    Inject<Ref<IXPUIView>> xpUIViewRef{this, "xpUIViewRef"};
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};
    Inject<Ref<LocalizationModel>> localizationModelRef{this, "localizationModelRef"};

    void Execute() override;
};

/// The notice shows while some level reward that the level has reached is not yet claimed. Without a loaded game and
/// reward table it leaves the notice as it is.
class SetXPBarNotifyLevelUpVisibleIfRequiredCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};
    Inject<RewardStatus> rewardStatus{this, "rewardStatus"};
    Inject<Ref<IXPUIView>> xpUIViewRef{this, "xpUIViewRef"};

    void Execute() override;
};

class ShowLevelUpRewardsReminderCommand : public Command {
    Inject<Ref<IXPUIView>> xpUIViewRef{this, "xpUIViewRef"};

    void Execute() override;
};

}  // namespace wf
