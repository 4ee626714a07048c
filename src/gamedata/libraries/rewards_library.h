#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/resources.h"
#include "engine/render/sprite.h"
#include "gamedata/records/unlockables.h"

namespace wf {

struct GameStateModel;

/// One thing the player can be given. Of its values only the one of its type counts.
struct RewardModel {
    static constexpr int kNone = -1;

    std::string Name;  ///< A label for whoever edits the table.
    wf::RewardType RewardType = wf::RewardType::NONE;
    /// A sticker's or stencil's picture, whose name is the item's identity.
    Asset<Sprite> StencilReward;
    int ColorPackReward = kNone;
    int PlayerTitleReward = 0;  ///< A title's number; 0 for none.
    int XPReward = kNone;
    /// Recomputed from the game state at every load, never saved.
    bool Claimed = false;
    /// The level, from 0, at which a level reward is reached; set at load.
    int RequiredLevel = 0;

    bool Equals(wf::RewardType type) const { return RewardType == type; }
    /// The value as messages store it: a picture's name, a pack's or title's number, an amount.
    std::string GetRewardAsString() const;
    /// Only stickers, stencils, colour packs and titles can be owned; the others never count as had.
    bool IsUnlockedIn(const GameStateModel& gameState) const;

    void Describe(Fields& f);
};

/// The resource "Other/RewardsLibrary": what each level, each day of a login streak and every fifth day give.
struct RewardsLibrary {
    static constexpr int SPECIAL_DAILY_REWARD_INTERVAL = 5;

    /// Loaded on first use and kept for the run; null, with an error, when it is missing.
    static Ptr<const RewardsLibrary> Get();

    /// Entry i is reached at level i + 1, counted from 0. It holds no experience and no empty reward, which the save
    /// could never mark as claimed.
    std::vector<RewardModel> LevelRewards;
    /// The days of each cycle of five before the special one; the first is also the fallback.
    std::vector<RewardModel> DailyRewards;
    /// Entry k is the reward of day 5 × (k + 1).
    std::vector<RewardModel> SpecialDailyRewards;

    /// Null, with a warning, when there are no daily rewards at all.
    const RewardModel* GetDailyReward(int day) const;
    /// The first special reward not yet claimed, else the first daily one; `specialDay` is the next fifth day.
    const RewardModel* GetNextSpecialReward(int day, int& specialDay) const;
    /// Names each level reward after its level and value, and warns of entries that lack their value or repeat one.
    void ValidateRewards();

    void Describe(Fields& f);
};

}  // namespace wf
