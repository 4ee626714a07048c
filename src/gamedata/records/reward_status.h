#pragma once

#include <memory>

#include "gamedata/records/unlockables.h"

namespace wf {

class Sprite;
struct RewardsLibrary;

/// The one reward that is being handed out. Of its values only the one that belongs to its type counts.
struct RewardStatus {
    wf::RewardType RewardType = wf::RewardType::NONE;
    /// The picture of a sticker or a stencil, whose name identifies it.
    std::shared_ptr<Sprite> Stencil;
    int ColorPack = 0;
    int PlayerTitleIndex = 0;
    int XPReward = 0;
    /// It comes from the list of level rewards.
    bool IsLevelUp = false;
    /// The table, marked for the loaded game by `LoadRewardLibraryCommand`.
    std::shared_ptr<wf::RewardsLibrary> RewardsLibrary;

    /// Keeps the table.
    void Reset() { *this = {.RewardsLibrary = std::move(RewardsLibrary)}; }
};

}  // namespace wf
