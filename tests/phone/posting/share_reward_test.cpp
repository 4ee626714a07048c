/*
 * Checks when a post earns a stencil and which one, by calling ShareReward::Grant under a clock
 * that the test moves. The game state carries the unlocked stencils and the time of the last
 * reward from one post to the next.
 */
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/core/resources.h"
#include "engine/render/sprite.h"
#include "framework/helpers/time_helpers.h"
#include "gamedata/records/reward_status.h"
#include "gamedata/save/game_state_model.h"
#include "phone/posting/posting_commands.h"
#include "support/engine_test.h"

namespace wf {
namespace {

class ShareRewardTest : public EngineTest {
public:
    ShareRewardTest() { Clock::StepFrom(DateTimeHelper::FromUnixTime(kStart)); }

    /// The name of the stencil given, or empty.
    std::string Post() {
        RewardStatus reward;
        if (!ShareReward::Grant(gameState, reward)) return "";
        EXPECT_EQ(reward.RewardType, RewardType::STENCIL);
        EXPECT_FALSE(reward.IsLevelUp);
        // Grant only names the stencil; unlocking it here is what lets the next post move on to
        // another.
        gameState.UnlockStencil(reward.Stencil->Name());
        return reward.Stencil->Name();
    }
    static void WaitMinutes(int minutes) { Time::Skip(minutes * 60.0); }

    static constexpr int64_t kStart = 1'800'000'000;
    GameStateModel gameState;
};

TEST_F(ShareRewardTest, GivesTheNextStencilAtMostOnceAnHour) {
    const auto stencils = Resources::List<Sprite>(ShareReward::kFolder);
    ASSERT_GE(stencils.size(), 2u);
    // Keeps what follows the last slash: "a/b" gives "b". Without a slash, npos + 1 wraps to 0 and
    // the whole path stays.
    const auto nameOf = [](const std::string& path) { return path.substr(path.rfind('/') + 1); };

    EXPECT_EQ(Post(), nameOf(stencils[0]));  // the first post of a new game
    EXPECT_EQ(gameState.lastShareStencilRewardTime, kStart);
    WaitMinutes(59);
    EXPECT_EQ(Post(), "");
    WaitMinutes(1);
    EXPECT_EQ(Post(), "") << "an hour exactly is not more than an hour";
    // An hour without a reward does not add up: the time stays that of the first reward.
    EXPECT_EQ(gameState.lastShareStencilRewardTime, kStart);
    // Now 61 minutes after the first reward. Had a refused post restarted the hour, this one would
    // earn nothing.
    WaitMinutes(1);
    EXPECT_EQ(Post(), nameOf(stencils[1]));
}

TEST_F(ShareRewardTest, GivesNothingOnceEveryStencilIsUnlocked) {
    for (const std::string& path : Resources::List<Sprite>(ShareReward::kFolder))
        gameState.UnlockStencil(path.substr(path.rfind('/') + 1));
    EXPECT_EQ(Post(), "");
    // A refusal leaves the time untouched, even when no reward was ever given.
    EXPECT_EQ(gameState.lastShareStencilRewardTime, 0);
}

}  // namespace
}  // namespace wf
