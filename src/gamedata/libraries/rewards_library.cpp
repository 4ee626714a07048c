/*
 * Loads the shared reward table and answers what a day gives, whether a reward is already owned
 * and how its value reads as text. Which field of a reward matters depends on its type, so the
 * methods of RewardModel switch on that first. The daily lookups return pointers into the
 * library's own lists, which hold only while those lists stay unchanged. ValidateRewards, unlike
 * the lookups, writes to the level rewards.
 */
#include "gamedata/libraries/rewards_library.h"

#include <set>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "framework/helpers/find.h"
#include "gamedata/save/game_state_model.h"

namespace wf {
namespace {

struct RewardsCache {
    std::shared_ptr<RewardsLibrary> library;
};

// An unset picture has no name to look up, so it counts as not unlocked, and its test must come
// before the dereference.
bool HasPicture(const std::vector<UnlockableStencilModel>& unlocked, const Asset<Sprite>& picture) {
    return picture && FindBy(unlocked, &UnlockableStencilModel::StencilName, picture->Name());
}

}  // namespace

WF_RESOURCE(RewardsLibrary);

void RewardModel::Describe(Fields& f) {
    f("name", Name);
    f("rewardType", RewardType);
    f("stencilReward", StencilReward);
    f("colorPackReward", ColorPackReward);
    f("playerTitleReward", PlayerTitleReward);
    f("xpReward", XPReward);
}

std::string RewardModel::GetRewardAsString() const {
    switch (RewardType) {
        case RewardType::STICKER:
        case RewardType::STENCIL: return StencilReward ? StencilReward->Name() : "";
        case RewardType::COLOR: return std::to_string(ColorPackReward);
        case RewardType::PLAYERTITLE: return "title" + std::to_string(PlayerTitleReward);
        case RewardType::XP: return std::to_string(XPReward);
        case RewardType::NONE: return "";
    }
    return "";
}

bool RewardModel::IsUnlockedIn(const GameStateModel& gameState) const {
    switch (RewardType) {
        case RewardType::STICKER: return HasPicture(gameState.UnlockedStickers, StencilReward);
        case RewardType::STENCIL: return HasPicture(gameState.UnlockedStencils, StencilReward);
        case RewardType::COLOR:
            return std::ranges::count(gameState.UnlockedColorPacks, UnlockableColorPackModel{.Pack = ColorPackReward}) >
                   0;
        case RewardType::PLAYERTITLE: return std::ranges::count(gameState.UnlockedPlayerTitles, PlayerTitleReward) > 0;
        case RewardType::XP:
        case RewardType::NONE: return false;
    }
    return false;
}

Ptr<const RewardsLibrary> RewardsLibrary::Get() {
    auto& cache = Global<RewardsCache>().library;
    // A failed load leaves the cache null, so the next call tries again and logs again.
    if (!cache) cache = Resources::Load<RewardsLibrary>("Other/RewardsLibrary");
    if (!cache) Log::Error("Can't load the library 'Other/RewardsLibrary'.");
    return cache.get();
}

const RewardModel* RewardsLibrary::GetDailyReward(int day) const {
    if (DailyRewards.empty()) {
        Log::Warning("The rewards library has no daily rewards.");
        return nullptr;
    }
    // With an interval of 5, day 7 leaves 2 and gives DailyRewards[1]. A short list falls through
    // to the first entry: with three daily rewards, day 4 gives DailyRewards[0].
    const int r = day % SPECIAL_DAILY_REWARD_INTERVAL;
    const auto count = [](const auto& list) { return static_cast<int>(list.size()); };
    if (r != 0 && count(DailyRewards) >= r) return &DailyRewards[r - 1];
    const int special = day / SPECIAL_DAILY_REWARD_INTERVAL;
    // Day 10 makes special 2 and so gives SpecialDailyRewards[1]. Day 0 also has remainder 0, and
    // the test for a day above 4 keeps its index from becoming -1.
    if (r == 0 && day > 4 && count(SpecialDailyRewards) >= special) return &SpecialDailyRewards[special - 1];
    return &DailyRewards[0];
}

const RewardModel* RewardsLibrary::GetNextSpecialReward(int day, int& specialDay) const {
    // Days 1 to 5 give 5 and day 6 gives 10. This is set before the search, so the caller has it
    // even when null is returned, and it does not depend on which reward is found.
    specialDay =
        ((day - 1) / SPECIAL_DAILY_REWARD_INTERVAL) * SPECIAL_DAILY_REWARD_INTERVAL + SPECIAL_DAILY_REWARD_INTERVAL;
    for (const RewardModel& reward : SpecialDailyRewards) {
        if (!reward.Claimed) return &reward;
    }
    if (DailyRewards.empty()) {
        Log::Warning("The rewards library has no daily rewards.");
        return nullptr;
    }
    return &DailyRewards[0];
}

void RewardsLibrary::ValidateRewards() {
    std::set<std::string> seen;
    for (size_t i = 0; i < LevelRewards.size(); ++i) {
        RewardModel& reward = LevelRewards[i];
        // Entry 0 is labelled 2, because the level it belongs to is 1 when counted from 0.
        reward.Name = std::to_string(i + 2) + " " + ToText(reward.RewardType);
        bool hasValue = true;
        switch (reward.RewardType) {
            case RewardType::PLAYERTITLE:
                hasValue = reward.PlayerTitleReward != 0;
                if (!hasValue) Log::Warning("RewardModel is of type PLAYERTITLE but no player title assigned.");
                break;
            case RewardType::COLOR:
                hasValue = reward.ColorPackReward != RewardModel::kNone;
                if (!hasValue) Log::Warning("RewardModel is of type color but no color pack assigned.");
                break;
            case RewardType::STICKER:
                hasValue = static_cast<bool>(reward.StencilReward);
                if (!hasValue) Log::Warning("RewardModel {} is of type sticker but no sprite assigned.", i);
                break;
            // Moves on to the next reward, not just out of the switch, so stencils, experience and
            // empty rewards keep a label of level and type and are not compared for repeats.
            default: continue;
        }
        if (!hasValue) continue;
        reward.Name += " " + reward.GetRewardAsString();
        if (!seen.insert(ToText(reward.RewardType) + reward.GetRewardAsString()).second)
            Log::Warning("RewardModel {} reward is double.", i);
    }
}

void RewardsLibrary::Describe(Fields& f) {
    f("LevelRewards", LevelRewards);
    f("DailyRewards", DailyRewards);
    f("SpecialDailyRewards", SpecialDailyRewards);
}

}  // namespace wf
