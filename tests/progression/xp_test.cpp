/*
 * Checks how experience becomes levels and how a gain reaches the player's total. The first test
 * covers the arithmetic alone. The second dispatches requests on the root, where a small state
 * context answers them with the real command, and a listener collects the announcements that come
 * back.
 */
#include "gamedata/game_data_test.h"
#include "gamedata/localization/localization_commands.h"
#include "gamedata/save/game_state_model.h"
#include "progression/xp/xp_commands.h"

namespace wf {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(XPModelTest, TheLevelIsTheTotalInWholeHundredsOfTwo) {
    const std::pair<int, int> levels[] = {{0, 0}, {199, 0}, {200, 1}, {399, 1}, {1000, 5}};
    for (const auto& [xp, level] : levels) {
        const XPModel model{.CurrentXP = xp};
        EXPECT_EQ(model.CurrentLevel(), level) << xp;
        EXPECT_EQ(XPModel::CalculateLevel(xp), level) << xp;
    }
    // Progress within a level: 399 less the 200 of level 1 leaves 199, one short of level 2.
    EXPECT_EQ(399 - XPModel::XP_PER_LEVEL * XPModel::CalculateLevel(399), 199);
}

/// Answers the request as the root does.
class Granting : public Context {
    void SetBindings() override {
        Context::SetBindings();
        On<IncreaseXPEvent>().Do<AddXPFromEventCommand>();
    }
};

class XPTest : public GameDataTest {
public:
    XPTest() {
        BindXP(*root);
        Run<LoadLocalizationCommand>();
        Holder<GameStateModel>().Set(std::make_shared<GameStateModel>());
        // The request is bound to its command in this state, so it must be set before a test
        // dispatches.
        root->SetContextState<Granting>();
        root->Resolve<XPIncreasedEvent>()->AddListener(
            this, [this](int amount, const std::string& text) { announced.emplace_back(amount, text); });
    }

    std::vector<std::pair<int, std::string>> announced;
};

TEST_F(XPTest, EveryGainIsAddedAndAnnouncedWithItsReason) {
    // A gain of 0 is announced like the others, so three entries are expected for a total of 0 +
    // 370 + 50 = 420.
    root->Resolve<IncreaseXPEvent>()->Dispatch(0, XPReason::pagefound);
    root->Resolve<IncreaseXPEvent>()->Dispatch(370, XPReason::allpages);
    root->Resolve<IncreaseXPEvent>()->Dispatch(50, XPReason::newstreet);
    EXPECT_EQ(Holder<GameStateModel>().Get()->XP.CurrentXP, 420);
    EXPECT_EQ(Holder<GameStateModel>().Get()->XP.CurrentLevel(), 2);
    EXPECT_THAT(announced, ElementsAre(Pair(0, "Page found"), Pair(370, "The whole journal"), Pair(50, "New street")));
}

}  // namespace
}  // namespace wf
