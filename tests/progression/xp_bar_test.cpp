#include <limits>
#include <optional>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "framework/core/ref.h"
#include "framework/core/view.h"
#include "gamedata/localization/language_status.h"
#include "gamedata/localization/localization_model.h"
#include "gamedata/signals/xp_signals.h"
#include "progression/titles/title_signals.h"
#include "progression/xp/xp_bar.h"
#include "support/game/street_test.h"

namespace wf {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::FloatEq;

TEST(XPBarCountTest, ShowsTheRoundedTotalInsideItsLevel) {
    struct Case {
        float xp;
        int level, inLevel;
        float fill;
    };
    const Case cases[] = {{0, 0, 0, 0},      {49.6f, 0, 50, 0.25f}, {199.4f, 0, 199, 0.995f},
                          {199.5f, 1, 0, 0}, {230, 1, 30, 0.15f},   {1000, 5, 0, 0}};
    for (const Case& c : cases) {
        const XPBarCount::Display shown = XPBarCount::Show(c.xp);
        EXPECT_EQ(shown.level, c.level) << c.xp;
        EXPECT_EQ(shown.inLevel, c.inLevel) << c.xp;
        EXPECT_THAT(shown.fill, FloatEq(c.fill)) << c.xp;
    }
}

TEST(XPBarCountTest, ReportsTheFirstLevelPassedOnceForEachGain) {
    struct Case {
        int end, amount;
        std::vector<float> steps;
        std::vector<std::optional<int>> reported;
    };
    const std::optional<int> none;
    const Case cases[] = {
        // 190 to 230: the level changes when the count reaches 200, and only then.
        {230, 40, {195, 199.4f, 199.6f, 215, 230}, {none, none, 1, none, none}},
        // Two levels in one gain: the level shown in the frame that first passes a boundary, and no more.
        {590, 440, {160, 420, 590}, {none, 2, none}},
        {590, 440, {199, 201, 450, 590}, {none, 1, none, none}},
        // Landing exactly on the boundary.
        {200, 20, {190, 200}, {none, 1}},
        // Inside a level, or a gain of nothing.
        {250, 30, {230, 250}, {none, none}},
        {400, 0, {400}, {none}},
    };
    for (const Case& c : cases) {
        XPBarCount count;
        count.Begin(c.end, c.amount);
        EXPECT_THAT(count.Shown(), FloatEq(static_cast<float>(c.end - c.amount)));
        std::vector<std::optional<int>> reported;
        for (const float xp : c.steps) reported.push_back(count.Step(xp));
        EXPECT_THAT(reported, ElementsAreArray(c.reported)) << c.end << " " << c.amount;
    }
}

TEST(XPBarCountTest, ASecondGainCountsFromItsOwnStart) {
    XPBarCount count;
    count.Begin(230, 40);
    EXPECT_EQ(count.Step(210), 1);
    // The next gain arrives mid-count: it starts from the total before it, which is past the level-up already shown.
    count.Begin(260, 30);
    EXPECT_THAT(count.Shown(), FloatEq(230));
    EXPECT_EQ(count.Step(260), std::nullopt);
    // Shown for a screen, the bar jumps to the total and a later count reports nothing already passed.
    count.Settle(410);
    EXPECT_EQ(count.Step(410), std::nullopt);
    count.Begin(420, 10);
    EXPECT_EQ(count.Step(420), std::nullopt);
}

TEST(XPBarCountTest, AGainThatCutsACountShortStillReportsTheBoundaryItHadNotReached) {
    XPBarCount count;
    count.Begin(230, 40);
    EXPECT_EQ(count.Step(195), std::nullopt);
    // The new count starts past 200, which the first one never showed.
    count.Begin(240, 10);
    EXPECT_EQ(count.Step(235), 1);
    EXPECT_EQ(count.Step(240), std::nullopt);
    // Once a count has ended, the next gain starts from its own level.
    count.End();
    count.Begin(420, 180);
    EXPECT_EQ(count.Step(399), std::nullopt);
    EXPECT_EQ(count.Step(410), 2);
}

/// The bar of the running game, answering the gains that the root announces.
class XPBarTest : public StreetTest {
public:
    using StreetTest::StreetTest;

    void SetUp() override {
        StreetTest::SetUp();
        Play("include steps/first-start.steps");
        Root().Resolve<LevelIncreasedEvent>()->AddListener(&listening, [this](int level) { levels.push_back(level); });
    }

    void Gain(int amount, XPReason reason) { Root().Resolve<IncreaseXPEvent>()->Dispatch(amount, reason); }
    IXPUIView& Bar() { return *Root().Resolve<Ref<IXPUIView>>()->Get(); }

    Owner listening;
    std::vector<int> levels;
};

TEST_F(XPBarTest, SlidesInCountsAcrossALevelAndSlidesOut) {
    GameState().XP.CurrentXP = 190;
    Gain(40, XPReason::pagefound);
    EXPECT_TRUE(Bar().IsXPTweenInProgress());
    Play("wait 0.25 \n expect text \"Page found +40 XP\" \n expect text \"190/200 XP\"");
    Play("expect no-object XPUI/Bar/Card/Level/Notice");
    EXPECT_THAT(levels, ElementsAre());
    Play("wait 1.8 \n expect text \"30/200 XP\" \n expect no-text \"190/200 XP\"");
    EXPECT_THAT(levels, ElementsAre(1));
    // The second level's reward is waiting.
    Play("expect object XPUI/Bar/Card/Level/Notice");
    EXPECT_FALSE(Bar().IsXPTweenInProgress());
    Play("wait 4 \n expect no-text \"30/200 XP\" \n expect no-text \"Page found\"");
    EXPECT_THAT(levels, ElementsAre(1));
}

TEST_F(XPBarTest, AGainStaysWithinWhatTheCountCanHold) {
    const int most = std::numeric_limits<int>::max();
    const std::pair<int, int> cases[][2] = {
        {{most - 5, 100}, {most, 5}}, {{10, -50}, {0, -10}}, {{most, most}, {most, 0}}};
    std::vector<int> shown;
    Root().Resolve<XPIncreasedEvent>()->AddListener(&listening,
                                                    [&](int amount, std::string) { shown.push_back(amount); });
    for (const auto& [start, end] : cases) {
        GameState().XP.CurrentXP = start.first;
        Gain(start.second, XPReason::photohuntreward);
        EXPECT_EQ(GameState().XP.CurrentXP, end.first) << start.first << " + " << start.second;
        EXPECT_EQ(shown.back(), end.second) << "what the bar counts";
        Play("wait 3");
    }
}

TEST_F(XPBarTest, AGainOrAScreenDuringACountKeepsTheLevelUpItHasNotShownYet) {
    GameState().XP.CurrentXP = 190;
    Gain(20, XPReason::pagefound);
    Play("wait 0.35");
    // The second gain starts its count past 200, and two screens show the bar on the way.
    Gain(5, XPReason::newwallpainted);
    Root().Resolve<ShowXPBarEvent>()->Dispatch();
    Root().Resolve<ShowXPBarEvent>()->Dispatch();
    Play("wait 2.5 \n expect text \"15/200 XP\"");
    EXPECT_THAT(levels, ElementsAre(1));
}

TEST_F(XPBarTest, AGainWhileAScreenHoldsTheBarLeavesItThereUntilTheScreenLetsGo) {
    Root().Resolve<ShowXPBarEvent>()->Dispatch();
    Gain(30, XPReason::reward);
    Play("wait 7 \n expect text \"30/200 XP\"");
    Root().Resolve<HideXPBarEvent>()->Dispatch();
    Play("wait 1 \n expect no-text \"30/200 XP\"");
    // Let go during a count, it stays until the gain's own time is up.
    Root().Resolve<ShowXPBarEvent>()->Dispatch();
    Gain(20, XPReason::reward);
    Play("wait 0.2");
    Root().Resolve<HideXPBarEvent>()->Dispatch();
    Play("wait 2 \n expect text \"50/200 XP\" \n wait 5 \n expect no-text \"50/200 XP\"");
}

TEST_F(XPBarTest, AScreenThatShowsTheBarKeepsItAndLetsTheStreetGoOn) {
    GameState().CurrentPlayerTitle = 12;
    Root().Resolve<GameStateCurrentPlayerTitleChangedEvent>()->Dispatch();
    Gain(20, XPReason::newwallpainted);
    Root().Resolve<ShowXPBarEvent>()->Dispatch();
    // The count goes on, but the street no longer waits for it.
    EXPECT_FALSE(Bar().IsXPTweenInProgress());
    Play("wait 8 \n expect text \"20/200 XP\" \n expect text \"Brave Heart\" \n expect no-text \"New wall painted\"");
    // No title worn, no title line.
    GameState().CurrentPlayerTitle = 0;
    Root().Resolve<GameStateCurrentPlayerTitleChangedEvent>()->Dispatch();
    Play("expect no-text \"Brave Heart\"");
    Root().Resolve<HideXPBarEvent>()->Dispatch();
    Play("wait 1 \n expect no-text \"20/200 XP\"");
}

TEST_F(XPBarTest, EveryTitleInEveryLanguageFitsOnTheTitleLine) {
    const LocalizationModel& texts = *Root().Resolve<Ref<LocalizationModel>>()->Get();
    const Text& line = *dynamic_cast<View&>(Bar()).Object().Find("Bar/Card/Info/Title")->GetComponent<Text>();
    int titles = 0;
    for (const LocalizationMap& map : texts.LocalizationMaps) {
        if (!map.Key.starts_with("player-title-")) continue;
        ++titles;
        for (const std::string_view language : Languages::SUPPORTED_LANGUAGES) {
            const std::string title = texts.GetText(map.Key, false, language);
            Bar().SetPlayerTitle(title);
            Play("wait 0.05");
            EXPECT_EQ(line.LineCount(), 1) << title;
            EXPECT_FALSE(line.OverflowsRect()) << title;
        }
    }
    EXPECT_GT(titles, 10);
}

}  // namespace
}  // namespace wf
