#include "engine/core/resources.h"
#include "engine/render/sprite.h"
#include "gamedata/records/reward_status.h"
#include "gamedata/save/game_state_model.h"
#include "gamedata/save/local_game_state_service.h"
#include "progression/rewards/stencil_reward_context.h"
#include "support/game/street_test.h"

namespace wf {
namespace {

/// The popup as the root's own state, opened from the street.
class StencilRewardTest : public StreetTest {
public:
    using StreetTest::StreetTest;

    void Open(RewardStatus reward) {
        *Root().Resolve<RewardStatus>() = std::move(reward);
        Root().SetContextState<StencilRewardContext>();
    }
};

TEST_F(StencilRewardTest, RecordsTheRewardAtOnceAndClosesOnlyOnceItHasAppeared) {
    Play("include steps/first-start.steps");
    Open({.RewardType = RewardType::STICKER, .Stencil = Resources::Load<Sprite>("Stickers/LockedStickers/Sticker005")});
    EXPECT_EQ(GameState().UnlockedStickers.size(), 1u);

    // A tap and the back key while the panels pop in do nothing.
    Play("wait 0.2 \n tap 0.5 0.5 \n key back \n wait 0.1 \n expect state StencilReward");
    Play("wait 1.5 \n expect text \"A new sticker for you\" \n tap 0.5 0.9 \n until state Idle \n wait 1");
    Play("expect no-text \"A new sticker for you\"");

    // It was saved before the popup was shown.
    Player().Restart();
    Play("until state Idle");
    EXPECT_EQ(GameState().UnlockedStickers.at(0).StencilName, "Sticker005");
}

TEST_F(StencilRewardTest, ShowsEachKindAndTheBackKeyClosesIt) {
    Play("include steps/first-start.steps");
    Open({.RewardType = RewardType::XP, .XPReward = 50, .IsLevelUp = true});
    Play("wait 1.5 \n expect text \"50XP\" \n key back \n until state Idle");
    EXPECT_EQ(GameState().XP.CurrentXP, 50);

    Open({.RewardType = RewardType::PLAYERTITLE, .PlayerTitleIndex = 12});
    Play("wait 1.5 \n expect no-text \"*key not found\" \n key back \n until state Idle");
    EXPECT_EQ(GameState().NewPlayerTitles.back(), 12);
}

/// Content that lacks a picture or colours still gives a popup that closes.
TEST_F(StencilRewardTest, MissingPiecesStillCloseTheirPopup) {
    Play("include steps/first-start.steps");
    Open({.RewardType = RewardType::STENCIL});
    Play("wait 1.5 \n expect text \"A new stencil for you\" \n key back \n until state Idle");
    Open({.RewardType = RewardType::COLOR, .ColorPack = 99});
    Play("wait 1.5 \n key back \n until state Idle");
    EXPECT_TRUE(GameState().UnlockedStencils.empty());
}

}  // namespace
}  // namespace wf
