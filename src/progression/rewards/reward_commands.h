#pragma once

#include <memory>

#include "framework/core/command.h"
#include "framework/core/i_context.h"
#include "framework/ui/canvas_ui.h"

namespace wf {

class INoticeUI;
class IncreaseXPEvent;
class LocalizationModel;
class Sprite;
struct GameStateModel;
struct RewardStatus;

/// Answers a tap on a padlocked sticker or stencil with what brings it.
class SayWhatUnlocksShapeCommand : public Command {
    Inject<IContext> context{this, "context"};
    Inject<Ref<ICanvasUI>> canvasUIRef{this, "canvasUIRef"};
    Inject<Ref<INoticeUI>> noticeUIRef{this, "noticeUIRef"};
    Inject<Ref<LocalizationModel>> localizationModelRef{this, "localizationModelRef"};
    InjectParameter<std::shared_ptr<Sprite>> sprite{this, "sprite"};

    void Execute() override;
};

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
