/*
 * Fills `RewardStatus` with a page's stencil or a mission's sticker, records the reward it holds
 * in the game state, and marks the reward table with what the save already has. The commands meet
 * in the shared `RewardStatus`, so one that sets the reward has to run before
 * `UnlockRewardCommand`. Two more commands abort their chain when it should not go on.
 */
#include "progression/rewards/reward_commands.h"

#include <cctype>

#include "analytics/analytics_service_sender.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/sprite.h"
#include "gamedata/libraries/rewards_library.h"
#include "gamedata/records/reward_status.h"
#include "gamedata/save/game_state_model.h"
#include "gamedata/signals/xp_signals.h"
#include "progression/missions/mission.h"
#include "progression/rewards/stencil_reward_ui.h"

namespace wf {
namespace {

constexpr std::string_view kPageStencilFolder = "StencilShapes/LockedShapes";

// `std::isalnum` is undefined for negative values, hence the unsigned char. "Cool Cat_2" becomes
// "CoolCat2"; analytics gets this form, while the game state is given the full name.
std::string LettersAndDigits(std::string text) {
    std::erase_if(text, [](unsigned char c) { return !std::isalnum(c); });
    return text;
}

}  // namespace

std::shared_ptr<Sprite> FindPageStencil(std::string_view pageKey) {
    for (const std::string& path : Resources::List<Sprite>(kPageStencilFolder)) {
        // Compares the part after the last slash, case included. Without a slash `rfind` gives
        // npos, and npos + 1 wraps to 0, so the whole path is compared.
        if (path.substr(path.rfind('/') + 1) == pageKey) return Resources::Load<Sprite>(path);
    }
    return nullptr;
}

void SetPageStencilReward(RewardStatus& rewardStatus, std::string_view pageKey) {
    rewardStatus.IsLevelUp = false;
    rewardStatus.RewardType = RewardType::STENCIL;
    // Assigned even for an empty key, so that the picture of an earlier reward doesn't stay
    // behind.
    rewardStatus.Stencil = pageKey.empty() ? nullptr : FindPageStencil(pageKey);
    if (pageKey.empty()) return Log::Warning("There is no page to give the stencil of.");
    if (!rewardStatus.Stencil) Log::Warning("The page {} has no stencil under {}.", pageKey, kPageStencilFolder);
}

void UnlockRewardCommand::Execute() {
    GameStateModel& gameState = *gameStateRef->Get();
    switch (rewardStatus->RewardType) {
        case RewardType::STICKER:
        case RewardType::STENCIL: UnlockPicture(gameState); break;
        case RewardType::COLOR: gameState.UnlockColorPack(rewardStatus->ColorPack); break;
        case RewardType::PLAYERTITLE:
            if (gameState.UnlockPlayerTitle(rewardStatus->PlayerTitleIndex)) Log::Info("NEW TITLE!!!!!");
            break;
        // This method adds no XP itself but leaves that to the listeners of the event.
        case RewardType::XP: increaseXPEvent->Dispatch(rewardStatus->XPReward, XPReason::reward); break;
        case RewardType::NONE: break;
    }
}

void UnlockRewardCommand::UnlockPicture(GameStateModel& gameState) const {
    if (!rewardStatus->Stencil)
        return Log::Warning("A {} reward without a picture gives nothing.", ToText(rewardStatus->RewardType));

    const std::string& name = rewardStatus->Stencil->Name();
    if (rewardStatus->RewardType == RewardType::STICKER) {
        // A sticker the player has already gives false here, so it is not reported twice.
        if (gameState.UnlockSticker(name)) AnalyticsServiceSender::AddStickerEvent(LettersAndDigits(name));
    } else if (gameState.UnlockStencil(name)) {
        AnalyticsServiceSender::AddStencilEvent(LettersAndDigits(name));
    }
}

void LoadRewardLibraryCommand::Execute() {
    const auto table = RewardsLibrary::Get();
    if (!table) return;
    const GameStateModel& gameState = *gameStateRef->Get();
    // A copy, so that the claimed marks of one save don't stay in the shared table for the next
    // load.
    auto library = std::make_shared<RewardsLibrary>(*table);
    for (size_t i = 0; i < library->LevelRewards.size(); ++i) {
        RewardModel& reward = library->LevelRewards[i];
        // The position decides the level: index 0 needs level 1, index 4 needs level 5.
        reward.RequiredLevel = static_cast<int>(i) + 1;
        reward.Claimed = reward.IsUnlockedIn(gameState);
        // The save has no place to mark these as given, so they could be claimed again after every load.
        if (reward.Equals(RewardType::XP) || reward.Equals(RewardType::NONE)) {
            Log::Warning("The level reward {} is {}, which can't be kept as claimed; it is left out.", i,
                         ToText(reward.RewardType));
            reward.Claimed = true;
        }
    }
    for (RewardModel& reward : library->SpecialDailyRewards) reward.Claimed = reward.IsUnlockedIn(gameState);
    rewardStatus->RewardsLibrary = std::move(library);
}

void ResetRewardStatusCommand::Execute() {
    rewardStatus->Reset();
}

void SetLevelRewardStatusToCurrentPageCommand::Execute() {
    const auto page = gameStateRef->Get()->Journal.GetCurrentPage();
    SetPageStencilReward(*rewardStatus, page ? std::string_view(page->PageKey) : std::string_view());
}

void SetLevelRewardStatusToMissionRewardCommand::Execute() {
    const Ptr<IMission> claimed = (*mission).Get();
    rewardStatus->RewardType = RewardType::STICKER;
    rewardStatus->ColorPack = -1;
    rewardStatus->PlayerTitleIndex = 0;
    // A mission that is gone leaves no picture, which `UnlockPicture` later logs and skips.
    rewardStatus->Stencil = claimed ? claimed->StickerReward() : nullptr;
    rewardStatus->IsLevelUp = false;
}

void AbortIfNoItemUnlockedCommand::Execute() {
    if (!gameStateRef->Get()->Inventory.HasAnyItem()) Abort();
}

void AbortIfStencilRewardIsPoppingInCommand::Execute() {
    const auto popup = stencilRewardUIRef->Live();
    // Ends the chain, so in `StencilRewardContext` neither the closing nor the done event follows.
    if (popup && popup->IsPoppingIn()) Abort();
}

}  // namespace wf
