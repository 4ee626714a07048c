#include "progression/rewards/reward_commands.h"

#include "engine/core/resources.h"
#include "engine/render/sprite.h"
#include "gamedata/game_data_test.h"
#include "gamedata/records/reward_status.h"
#include "gamedata/save/game_state_model.h"
#include "gamedata/signals/xp_signals.h"
#include "progression/rewards/reward_bindings.h"

namespace wf {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

class UnlockRewardTest : public GameDataTest {
public:
    UnlockRewardTest() {
        BindRewards(*root);
        root->Bind<IncreaseXPEvent>();
        Holder<GameStateModel>().Set(std::make_shared<GameStateModel>());
    }

    void Claim(RewardStatus reward) {
        *root->Resolve<RewardStatus>() = std::move(reward);
        Run<UnlockRewardCommand>();
    }
    GameStateModel& GameState() { return *Holder<GameStateModel>().Get(); }
};

TEST_F(UnlockRewardTest, RecordsEachItemOnceInItsOwnList) {
    const auto fox = Resources::Load<Sprite>("StencilShapes/LockedShapes/Fox");
    const auto medal = Resources::Load<Sprite>("Stickers/MissionRewardStickers/Medal");
    for (int round = 0; round < 2; ++round) {
        Claim({.RewardType = RewardType::STENCIL, .Stencil = fox});
        Claim({.RewardType = RewardType::STICKER, .Stencil = medal});
        Claim({.RewardType = RewardType::COLOR, .ColorPack = 4});
        Claim({.RewardType = RewardType::PLAYERTITLE, .PlayerTitleIndex = 12});
    }
    EXPECT_THAT(GameState().UnlockedStencils, ElementsAre(Field(&UnlockableStencilModel::StencilName, "Fox")));
    EXPECT_THAT(GameState().UnlockedStickers, ElementsAre(Field(&UnlockableStencilModel::StencilName, "Medal")));
    EXPECT_THAT(GameState().UnlockedColorPacks, ElementsAre(Field(&UnlockableColorPackModel::Pack, 4)));
    EXPECT_THAT(GameState().NewPlayerTitles, ElementsAre(12));
}

TEST_F(UnlockRewardTest, PassesExperienceOn) {
    int earned = 0;
    root->Resolve<IncreaseXPEvent>()->AddListener(this, [&](int amount, XPReason) { earned += amount; });
    Claim({.RewardType = RewardType::XP, .XPReward = 30});
    EXPECT_EQ(earned, 30);
}

TEST_F(UnlockRewardTest, SkipsAStickerWithoutAPicture) {
    Claim({.RewardType = RewardType::STICKER});
    EXPECT_THAT(TakeLog(LogLevel::Warning), SizeIs(1));
    EXPECT_THAT(GameState().UnlockedStickers, IsEmpty());
}

}  // namespace
}  // namespace wf
