/*
 * Plays the level reward list on the street: where it comes to rest, how it scrolls, what opens
 * and closes it, and how a claim runs through the popup into the save. Tests set the XP in the
 * game state, tap the bar by dispatching its signal, and then follow the screen with Play scripts.
 * The shared RewardStatus links the parts: a claim fills it and marks the library's table, and the
 * tests read both back. The waits matter, since the list and the popup need time to appear and to
 * go.
 */
#include <algorithm>
#include <cmath>

#include "engine/platform/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "framework/core/ref.h"
#include "gamedata/libraries/rewards_library.h"
#include "gamedata/records/reward_status.h"
#include "gamedata/signals/xp_signals.h"
#include "progression/level_rewards/level_reward_context.h"
#include "progression/level_rewards/level_reward_signals.h"
#include "progression/level_rewards/level_reward_ui.h"
#include "progression/xp/xp_bar.h"
#include "support/game/street_test.h"

namespace wf {
namespace {

/// The list opened on the street of a new game, as a tap on the bar opens it.
class LevelRewardTest : public StreetTest {
public:
    using StreetTest::StreetTest;

    void SetUp() override {
        StreetTest::SetUp();
        Play("include steps/first-start.steps");
    }

    void TapBar() { Root().Resolve<XPBarClickedEvent>()->Dispatch(); }
    RewardStatus& Status() { return *Root().Resolve<RewardStatus>(); }
    std::vector<RewardModel>& Table() { return Status().RewardsLibrary->LevelRewards; }
    // Asks for the live view, because the holder goes on naming the old view after the list has
    // closed.
    Ptr<ILevelRewardUIView> List() { return Root().Resolve<Ref<ILevelRewardUIView>>()->Live(); }
    ScrollView& Scroll() { return *List()->GetGameObject().GetComponentInChildren<ScrollView>(); }
    // Dispatches in the open list's own context, found among the root's children, so no Claim
    // button has to be on screen. If the list is closed the test is marked as failed, but FAIL
    // leaves only this function and the caller runs on.
    void Claim(const RewardModel& reward) {
        for (IContext* child : Root().Children()) {
            if (auto* list = dynamic_cast<LevelRewardContext*>(child))
                return list->Resolve<ClaimLevelRewardEvent>()->Dispatch(reward);
        }
        FAIL() << "the list is not open";
    }
};

TEST_F(LevelRewardTest, ComesToRestOnTheFirstRewardToClaimElseOnTheFirstNotReached) {
    struct Case {
        int xp;
        int claimed;  ///< The first rewards of the table that are had already.
        int index;    ///< Where the list rests; past the end it shows the last rewards.
    };
    const Case cases[] = {{600, 0, 0}, {600, 1, 1}, {600, 3, 3}, {2400, 11, 11}, {0, 0, 0}};
    for (const Case& c : cases) {
        GameState().XP.CurrentXP = c.xp;
        // Writes every entry, not just the claimed ones, since the table keeps its marks from one
        // case to the next.
        for (size_t i = 0; i < Table().size(); ++i) Table()[i].Claimed = static_cast<int>(i) < c.claimed;
        TapBar();
        Play("wait 0.5 \n expect state LevelReward");
        ScrollView& scroll = Scroll();
        // Each reward moves the list by 380 + 24 = 404, so index 3 rests at 1212. Near the end the
        // list cannot scroll that far, and the expected offset is capped at its range.
        const float step = (380 + 24) * static_cast<float>(c.index);
        EXPECT_FLOAT_EQ(scroll.Offset().y, std::min(step, scroll.Range().y)) << c.xp << " " << c.claimed;
        // Closes the list so that the next case opens it afresh and the resting place is worked
        // out again.
        TapBar();
        Play("wait 0.5 \n expect no-object LevelRewardUI");
    }
}

/// A screen of some other feature, which the list must not stack on.
class OtherScreenContext : public Context {};

TEST_F(LevelRewardTest, OnlyTheStreetOpensItAndATapThatOpensNothingLetsTheBarGo) {
    Root().SetContextState<OtherScreenContext>();
    // The gain is what brings the bar up here, so that there is something to tap on a screen other
    // than the street.
    Root().Resolve<IncreaseXPEvent>()->Dispatch(10, XPReason::missioncompleted);
    Play("wait 1 \n tap XPUI/Bar/Card \n wait 1 \n expect no-object LevelRewardUI \n expect text \"10/200 XP\"");
    // The tap opened no list that would hold the bar, so it has to leave by itself.
    Play("wait 5 \n expect no-text \"10/200 XP\"");
}

TEST_F(LevelRewardTest, TheWheelAFingerAndTheMouseScrollTheList) {
    TapBar();
    Play("wait 0.5");
    EXPECT_EQ(Scroll().Offset().y, 0);
    // The pointer must lie over the list before the wheel turns. A move without a press puts it
    // there.
    Input::PostTouchMove(Input::kMouseTouchId, Sight::FindObject("LevelRewardUI/Card/List").Point.value());
    Input::PostWheel(-2);
    Play("wait 1");
    const float wheeled = Scroll().Offset().y;
    EXPECT_GT(wheeled, 100);
    // Dragging towards a larger y takes the list further on, so the offset grows, as it does for
    // the mouse below.
    Play("drag 0.5 0.4 0.5 0.6 0.4 \n wait 1");
    const float dragged = Scroll().Offset().y;
    EXPECT_GT(dragged, wheeled + 100) << "a finger";
    const Vec2 from = Sight::FindObject("LevelRewardUI/Card/List").Point.value();
    Input::PostTouchDown(Input::kMouseTouchId, from);
    // Ten moves of 20 with short waits make this a drag and not a jump. The last one ends at 200,
    // exactly where the button is released.
    for (int step = 1; step <= 10; ++step) {
        Play("wait 0.03");
        Input::PostTouchMove(Input::kMouseTouchId, from + Vec2{0, 20.f * step});
    }
    Input::PostTouchUp(Input::kMouseTouchId, from + Vec2{0, 200});
    Play("wait 1");
    EXPECT_GT(Scroll().Offset().y, dragged + 100) << "the mouse";
}

TEST_F(LevelRewardTest, EachTapOnTheBarOpensOrClosesItAndTheBarStaysWhileItIsOpen) {
    TapBar();
    Play("wait 0.5 \n expect state LevelReward \n expect text \"0/200 XP\" \n expect text \"At level 2\"");
    // Long after a gain's bar would have gone, it stays for the list.
    Play("wait 6 \n expect text \"0/200 XP\"");
    TapBar();
    Play("wait 1 \n expect no-object LevelRewardUI \n expect no-text \"0/200 XP\"");
    EXPECT_FALSE(Root().Resolve<Ref<ILevelRewardUIView>>()->Get() == nullptr) << "the holder still names the old view";
    TapBar();
    Play("wait 0.5 \n expect object LevelRewardUI");
    Play("tap LevelRewardUI/Close \n wait 1 \n expect no-object LevelRewardUI \n expect no-text \"0/200 XP\"");
}

TEST_F(LevelRewardTest, AClaimGoesThroughThePopupAndStaysClaimedInTheList) {
    GameState().XP.CurrentXP = 200;
    TapBar();
    Play("wait 0.5 \n expect object XPUI/Bar/Card/Level/Notice \n tap \"Claim\" \n until state StencilReward");
    // The claim has filled the status and marked the table while the popup is still up, before
    // Lovely is tapped.
    EXPECT_EQ(Status().RewardType, RewardType::STICKER);
    EXPECT_TRUE(Status().IsLevelUp);
    EXPECT_TRUE(Table()[0].Claimed);
    ASSERT_EQ(GameState().UnlockedStickers.size(), 1u);
    EXPECT_EQ(GameState().UnlockedStickers[0].StencilName, "Sticker001");
    Play("wait 2 \n expect no-object XPUI/Bar/Card/Level/Notice \n tap \"Lovely\" \n wait 1");
    Play("expect state LevelReward \n expect text \"Claimed\" \n expect text \"Yours now: a sticker\"");
    TapBar();

    // The next level: the list rests on its colours, which wait, and the sticker keeps its mark.
    GameState().XP.CurrentXP = 400;
    TapBar();
    Play("wait 1 \n expect object XPUI/Bar/Card/Level/Notice \n expect no-text \"Level 2 reached\"");
    EXPECT_TRUE(Table()[0].Claimed);
    Play("tap \"Claim\" \n until state StencilReward");
    EXPECT_EQ(Status().RewardType, RewardType::COLOR);
    EXPECT_EQ(Status().ColorPack, 4);
    // The status is shared by all claims, so the sticker of the first one must be gone when a
    // colour pack is given.
    EXPECT_EQ(Status().Stencil, nullptr);
    Play("wait 2 \n expect no-object XPUI/Bar/Card/Level/Notice \n key back \n wait 1 \n expect state LevelReward");
    // This popup was closed with the back key and not with its button, and the reward is in the
    // save all the same.
    EXPECT_EQ(GameState().UnlockedColorPacks.size(), 1u);
}

/// The contrast of two opaque colours, as the guidelines for the web reckon it.
float Contrast(Color a, Color b) {
    const auto luminance = [](Color c) {
        const auto linear = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
    };
    // The lighter colour goes on top, so the order of the arguments does not matter. White on
    // black gives 1.05 / 0.05 = 21, and two equal colours give 1.
    const float la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

TEST_F(LevelRewardTest, AClaimedRewardStillSaysSoClearly) {
    GameState().XP.CurrentXP = 200;
    TapBar();
    Play("wait 0.5 \n tap \"Claim\" \n until state StencilReward \n wait 2 \n tap \"Lovely\" \n wait 1");
    const Text* claimed = nullptr;
    for (const Text* text : List()->GetGameObject().GetComponentsInChildren<Text>())
        if (text->GetText() == "Claimed") claimed = text;
    ASSERT_NE(claimed, nullptr);
    // The label's parent panel is the surface behind the text, so its colour is the one to compare
    // with.
    const Panel& face = *claimed->Object().Parent()->GetComponent<Panel>();
    // 4.5 to 1 is the least contrast that the web guidelines ask of normal text at level AA.
    EXPECT_GE(Contrast(claimed->GetColor(), face.GetColor()), 4.5f);
}

TEST_F(LevelRewardTest, TheBackKeyClosesThePopupFirstAndThenTheList) {
    GameState().XP.CurrentXP = 200;
    TapBar();
    Play("wait 0.5 \n tap \"Claim\" \n until state StencilReward");
    // While the popup appears the key closes neither of them.
    Play("key back \n wait 0.1 \n expect state StencilReward \n expect state LevelReward");
    // After two seconds the popup has finished appearing and takes the key. That press closes it
    // alone, and the list needs a second one.
    Play("wait 2 \n key back \n wait 1 \n expect no-object StencilRewardUI \n expect object LevelRewardUI");
    Play("key back \n wait 1 \n expect no-object LevelRewardUI \n expect state Idle");
    // A tap on the bar while the popup is up closes both.
    TapBar();
    Play("wait 0.5");
    Claim(Table()[1]);
    Play("until state StencilReward \n wait 2");
    TapBar();
    Play("wait 1 \n expect no-object StencilRewardUI \n expect no-object LevelRewardUI");
}

/// What the popup gives comes from the claimed reward's own value, and the table entry is found by its level.
TEST_F(LevelRewardTest, TheClaimFillsTheRewardOfItsKind) {
    TapBar();
    Play("wait 0.5");
    // This reward is not from the table. Its level 4 matches the fourth entry, so Table()[3] gets
    // the mark, while the 50 XP come from this value.
    RewardModel experience{.RewardType = RewardType::XP, .XPReward = 50, .RequiredLevel = 4};
    Claim(experience);
    EXPECT_EQ(Status().XPReward, 50);
    // Fields that do not belong to the claimed kind are expected to hold kNone.
    EXPECT_EQ(Status().ColorPack, RewardModel::kNone);
    EXPECT_TRUE(Table()[3].Claimed);
    Play("until state StencilReward \n wait 2 \n expect text \"50XP\" \n key back \n wait 1");
    // The new game started from 0 XP, so the total is just the reward's 50.
    EXPECT_EQ(GameState().XP.CurrentXP, 50);

    // A table loaded again meanwhile is the one marked; a level the table lacks marks nothing.
    Status().RewardsLibrary = std::make_shared<RewardsLibrary>(*Status().RewardsLibrary);
    // Table() reads through the status each time, so this is an entry of the copied library, and
    // the mark has to land in that copy.
    Claim(Table()[2]);
    EXPECT_EQ(Status().PlayerTitleIndex, 1);
    EXPECT_TRUE(Table()[2].Claimed);
    Play("until state StencilReward \n wait 2 \n key back \n wait 1");
    RewardModel beyond{.RewardType = RewardType::PLAYERTITLE, .PlayerTitleReward = 5, .RequiredLevel = 40};
    Claim(beyond);
    // The unknown level must not be added to the table either. The popup still opens for it, and
    // the list is there again afterwards.
    EXPECT_TRUE(std::ranges::none_of(Table(), [](const RewardModel& each) { return each.RequiredLevel == 40; }));
    Play("until state StencilReward \n wait 2 \n key back \n wait 1 \n expect state LevelReward");
}

}  // namespace
}  // namespace wf
