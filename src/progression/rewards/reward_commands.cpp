#include "progression/rewards/reward_commands.h"

#include <cctype>

#include "analytics/analytics_service_sender.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "gamedata/localization/localization_model.h"
#include "gamedata/records/reward_status.h"
#include "gamedata/save/game_state_model.h"
#include "gamedata/signals/xp_signals.h"

namespace wf {
namespace {

std::string LettersAndDigits(std::string text) {
    std::erase_if(text, [](unsigned char c) { return !std::isalnum(c); });
    return text;
}

}  // namespace

void UnlockRewardCommand::Execute() {
    GameStateModel& gameState = *gameStateRef->Get();
    switch (rewardStatus->RewardType) {
        case RewardType::STICKER:
        case RewardType::STENCIL: UnlockPicture(gameState); break;
        case RewardType::COLOR: gameState.UnlockColorPack(rewardStatus->ColorPack); break;
        case RewardType::PLAYERTITLE:
            if (gameState.UnlockPlayerTitle(rewardStatus->PlayerTitleIndex)) Log::Info("NEW TITLE!!!!!");
            break;
        case RewardType::XP: increaseXPEvent->Dispatch(rewardStatus->XPReward, XPReason::reward); break;
        case RewardType::NONE: break;
    }
}

void UnlockRewardCommand::UnlockPicture(GameStateModel& gameState) const {
    if (!rewardStatus->Stencil) return Log::Error("Can't unlock a sticker or stencil that has no picture.");

    const std::string& name = rewardStatus->Stencil->Name();
    if (rewardStatus->RewardType == RewardType::STICKER) {
        if (gameState.UnlockSticker(name)) AnalyticsServiceSender::AddStickerEvent(LettersAndDigits(name));
    } else if (gameState.UnlockStencil(name)) {
        AnalyticsServiceSender::AddStencilEvent(LettersAndDigits(name));
    }
}

}  // namespace wf
