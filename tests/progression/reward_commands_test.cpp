/*
 * Checks how rewards are looked up, marked as claimed and written into the save. The commands
 * share one RewardStatus bound in the root: one command fills it from the current journal page,
 * another loads the reward table into it, the unlock command reads it and records the item, and
 * the reset command empties it but keeps the table. The fixture supplies a blank game state, and
 * the library's own day rules are tested on small tables built in place.
 */
#include "progression/rewards/reward_commands.h"

#include "engine/core/resources.h"
#include "engine/render/sprite.h"
#include "gamedata/game_data_test.h"
#include "gamedata/libraries/rewards_library.h"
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

    // The command takes its reward from the shared status, so that has to be filled before the
    // run. The assignment replaces the whole object: fields not named by the caller return to
    // their defaults, and nothing is left over from the claim before.
    void Claim(RewardStatus reward) {
        *root->Resolve<RewardStatus>() = std::move(reward);
        Run<UnlockRewardCommand>();
    }
    GameStateModel& GameState() { return *Holder<GameStateModel>().Get(); }
};

TEST_F(UnlockRewardTest, RecordsEachItemOnceInItsOwnList) {
    const auto fox = Resources::Load<Sprite>("StencilShapes/LockedShapes/Fox");
    const auto medal = Resources::Load<Sprite>("Stickers/MissionRewardStickers/Medal");
    // The second round claims the same four items again, and each list must still hold a single
    // entry. The recorded name is the last part of the resource path, such as Fox.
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
    // The total is read right after the claim, so the experience has to be announced while the
    // command runs.
    root->Resolve<IncreaseXPEvent>()->AddListener(this, [&](int amount, XPReason) { earned += amount; });
    Claim({.RewardType = RewardType::XP, .XPReward = 30});
    EXPECT_EQ(earned, 30);
}

TEST_F(UnlockRewardTest, SkipsAStickerWithoutAPicture) {
    // With no picture there is no name to record, so the claim ends in a warning and the save
    // stays as it was.
    Claim({.RewardType = RewardType::STICKER});
    EXPECT_THAT(TakeLog(LogLevel::Warning), SizeIs(1));
    EXPECT_THAT(GameState().UnlockedStickers, IsEmpty());
}

}  // namespace
}  // namespace wf

namespace wf {
namespace {

RewardModel Daily(int xp) {
    return {.RewardType = RewardType::XP, .XPReward = xp};
}

TEST(RewardsLibraryTest, TheDailyRuleFallsBackToTheFirstDailyReward) {
    const RewardsLibrary table{.DailyRewards = {Daily(1), Daily(2)}, .SpecialDailyRewards = {Daily(50)}};
    // Each fifth day looks in the special list: day 5 takes its first entry, 50, while day 10
    // would need a second one and falls back to the first daily reward, 1. Other days count
    // through the daily list, so day 2 gives 2, and days 3 and 6 are past its end and give 1.
    const std::pair<int, int> cases[] = {{1, 1}, {2, 2}, {3, 1}, {5, 50}, {10, 1}, {6, 1}};
    for (const auto& [day, xp] : cases) EXPECT_EQ(table.GetDailyReward(day)->XPReward, xp) << "day " << day;

    // The day is handed back through the second argument: after day 6 the next special day is 10,
    // after day 0 it is 5.
    int specialDay = 0;
    EXPECT_EQ(table.GetNextSpecialReward(6, specialDay)->XPReward, 50);
    EXPECT_EQ(specialDay, 10);
    EXPECT_EQ(table.GetNextSpecialReward(0, specialDay)->XPReward, 50);
    EXPECT_EQ(specialDay, 5);
}

// Uses the fixture only for its log, as the lookup reports the missing reward with a warning
// besides returning null.
TEST_F(UnlockRewardTest, AnEmptyDailyListGivesNothing) {
    EXPECT_EQ(RewardsLibrary().GetDailyReward(3), nullptr);
    EXPECT_THAT(TakeLog(LogLevel::Warning), SizeIs(1));
}

TEST_F(UnlockRewardTest, TheTableIsMarkedForTheLoadedGame) {
    Resources::Provide("Other/RewardsLibrary.xml", R"(<RewardsLibrary><LevelRewards>
        <Item rewardType="STICKER" stencilReward="Stickers/LockedStickers/Sticker001"/>
        <Item rewardType="COLOR" colorPackReward="4"/>
        <Item rewardType="PLAYERTITLE" playerTitleReward="12"/>
        <Item rewardType="XP" xpReward="50"/>
      </LevelRewards>
      <DailyRewards><Item rewardType="XP" xpReward="20"/></DailyRewards>
      <SpecialDailyRewards><Item rewardType="COLOR" colorPackReward="5"/></SpecialDailyRewards></RewardsLibrary>)");
    // The save must be filled before the table is loaded, because the marks are set during the
    // load. Colour pack 4 is left locked on purpose, as the one unclaimed entry.
    GameState().UnlockSticker("Sticker001");
    GameState().UnlockPlayerTitle(12);
    GameState().UnlockColorPack(5);
    Run<LoadRewardLibraryCommand>();

    const auto& table = *root->Resolve<RewardStatus>()->RewardsLibrary;
    // The items carry no level of their own; it follows from their place in the list, counted from
    // 1.
    EXPECT_THAT(table.LevelRewards,
                ElementsAre(Field(&RewardModel::RequiredLevel, 1), Field(&RewardModel::RequiredLevel, 2),
                            Field(&RewardModel::RequiredLevel, 3), Field(&RewardModel::RequiredLevel, 4)));
    EXPECT_THAT(table.LevelRewards,
                ElementsAre(Field(&RewardModel::Claimed, true), Field(&RewardModel::Claimed, false),
                            Field(&RewardModel::Claimed, true), Field(&RewardModel::Claimed, true)));
    EXPECT_TRUE(table.SpecialDailyRewards.at(0).Claimed);
    // Experience could never be marked as given in the save, so it is never offered as a level's reward.
    EXPECT_THAT(TakeLog(LogLevel::Warning), SizeIs(1));

    // A reset keeps the table for the next reward.
    Run<ResetRewardStatusCommand>();
    EXPECT_NE(root->Resolve<RewardStatus>()->RewardsLibrary, nullptr);
    EXPECT_EQ(root->Resolve<RewardStatus>()->ColorPack, 0);
}

TEST_F(UnlockRewardTest, APageGivesItsLockedStencil) {
    // The page's key names the stencil: Fox has a picture, Lantern has none.
    GameState().Journal.Pages = {std::make_shared<PageModel>(PageModel{.PageKey = "Fox"}),
                                 std::make_shared<PageModel>(PageModel{.PageKey = "Lantern"})};
    GameState().Journal.CurrentPageIndex = 0;
    Run<SetLevelRewardStatusToCurrentPageCommand>();
    EXPECT_EQ(root->Resolve<RewardStatus>()->RewardType, RewardType::STENCIL);
    EXPECT_EQ(root->Resolve<RewardStatus>()->Stencil->Name(), "Fox");

    GameState().Journal.CurrentPageIndex = 1;
    // The status still holds Fox from the first run, so this run has to clear the picture and not
    // merely skip the page.
    Run<SetLevelRewardStatusToCurrentPageCommand>();
    EXPECT_EQ(root->Resolve<RewardStatus>()->Stencil, nullptr);
    EXPECT_THAT(TakeLog(LogLevel::Warning), SizeIs(1));
}

}  // namespace
}  // namespace wf
