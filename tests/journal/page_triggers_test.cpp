#include "journal/triggers/page_triggers.h"

#include "engine/core/resources.h"
#include "framework/core/context.h"
#include "gamedata/gamedata_bindings.h"
#include "gamedata/save/game_state_model.h"
#include "journal/fake_page.h"
#include "journal/journal_bindings.h"
#include "journal/triggers/page_conditions.h"
#include "shell/root/game_context.h"
#include "support/engine_test.h"
#include "support/scene_builder.h"

namespace wf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct JournalPage {
    const char *Key, *Phase, *Block;
};

class LivelinessRoot : public Context {
    void SetBindings() override {
        Context::SetBindings();
        BindGameData(*this);
        BindJournal(*this);
        Bind<TriggerEvent>();
        RouteLiveliness(*this);
    }
};

/// The root's routes for collected pages, over a journal of the pages that a test fills in.
class PageTriggersTest : public EngineTest {
public:
    PageTriggersTest() {
        root->Initialize(false);
        Holder<GameStateModel>().Set(std::make_shared<GameStateModel>());
        root->Resolve<TriggerEvent>()->AddListener(this, [this](const std::string& key) { fired.push_back(key); });
    }

    template <class T>
    Ref<T>& Holder() {
        return *root->Resolve<Ref<T>>();
    }

    void Fill(std::initializer_list<JournalPage> pages) {
        for (const JournalPage& page : pages) {
            Journal().Pages.push_back(std::make_shared<PageModel>(
                PageModel{.PageKey = page.Key, .BlockKey = page.Block, .PhaseKey = page.Phase}));
        }
    }

    /// Adds every view of the template to the root.
    SceneObject& Place(const std::string& xml) {
        SceneObject& placed = Build(xml);
        for (View* view : placed.GetComponentsInChildren<View>()) root->AddView(view, false);
        return placed;
    }

    /// Marks the page collected and sends its view's flight into the journal, as the pickup does.
    std::vector<std::string> Collect(const std::string& key) {
        Journal().GetPage(key)->IsCollected = true;
        SceneObject& object = SceneObject::Create("Page " + key);
        FakePageView& page = object.AddComponent<FakePageView>();
        page.pageKey = key;
        root->AddView(&page, false);
        fired.clear();
        root->Resolve<PageCollectedEvent>()->Dispatch(Handle<IPage>(&page));
        return fired;
    }

    JournalModel& Journal() { return Holder<GameStateModel>().Get()->Journal; }

    const std::shared_ptr<Context> root = std::make_shared<LivelinessRoot>();
    std::vector<std::string> fired;
};

TEST_F(PageTriggersTest, AKeyFiresForItsPageAloneAndACountOnEveryPageFromItsAmountOn) {
    Fill({{"a", "normal", "central"},
          {"b", "normal", "central"},
          {"c", "disruption", "park"},
          {"d", "disruption", "downtown"},
          {"e", "normal", "park"}});
    Place(R"(<Object>
        <Object><PageTriggerView pageKey="b" amount="0" phaseType="Disruption" blockType="Park" triggerKey="key b"/></Object>
        <Object><PageTriggerView amount="3" phaseType="Any" blockType="Park" triggerKey="any 3"/></Object>
        <Object><PageTriggerView amount="1" phaseType="Disruption" blockType="Park" triggerKey="park storm 1"/></Object>
        <Object><PageTriggerView amount="2" phaseType="Disruption" triggerKey="storm 2"/></Object>
        </Object>)");

    EXPECT_THAT(Collect("a"), IsEmpty());
    EXPECT_THAT(Collect("b"), ElementsAre("key b"));
    EXPECT_THAT(Collect("c"), ElementsAre("any 3", "park storm 1"));
    EXPECT_THAT(Collect("d"), ElementsAre("any 3", "park storm 1", "storm 2"));
    EXPECT_THAT(Collect("e"), ElementsAre("any 3", "park storm 1", "storm 2"));
}

TEST_F(PageTriggersTest, StoredKeysAreComparedAsTheyAre) {
    Fill({{"Lantern", "Normal", "central"}, {"lantern", "normal", "Central"}});
    Place(R"(<Object>
        <Object><PageTriggerView pageKey="lantern" triggerKey="lower"/></Object>
        <Object><PageTriggerView amount="1" phaseType="Normal" blockType="Central" triggerKey="morning"/></Object>
        </Object>)");
    EXPECT_THAT(Collect("Lantern"), IsEmpty());
    EXPECT_THAT(Collect("lantern"), ElementsAre("lower"));
}

TEST_F(PageTriggersTest, ATriggerThatIsGoneNoLongerFires) {
    Fill({{"a", "normal", "central"}, {"b", "normal", "central"}});
    SceneObject& trigger = Place(R"(<Object><PageTriggerView amount="1" triggerKey="one"/></Object>)");
    EXPECT_THAT(Collect("a"), ElementsAre("one"));
    trigger.Destroy();
    Step();
    EXPECT_THAT(Collect("b"), IsEmpty());
}

TEST_F(PageTriggersTest, WithoutItsViewACollectedPageStillCounts) {
    Fill({{"a", "normal", "central"}});
    Place(R"(<Object>
        <Object><PageTriggerView pageKey="a" triggerKey="key a"/></Object>
        <Object><PageTriggerView amount="1" triggerKey="one"/></Object>
        </Object>)");
    Journal().GetPage("a")->IsCollected = true;
    root->Resolve<PageCollectedEvent>()->Dispatch(Handle<IPage>());
    EXPECT_THAT(fired, ElementsAre("one"));
    EXPECT_THAT(TakeLog(LogLevel::Warning), testing::Contains(testing::HasSubstr("its view is gone")));
}

/// The conditions read the same journal.
class PageConditionsTest : public PageTriggersTest {
public:
    bool Holds(const std::string& condition) {
        SceneObject& placed = Place("<Object>" + condition + "</Object>");
        const bool holds = placed.GetComponent<Condition>()->Check();
        placed.Destroy();
        Step();
        return holds;
    }
};

TEST_F(PageConditionsTest, AskOfTheWholeJournalOfAPhaseOrOfTheCurrentBlock) {
    Fill({{"a", "normal", "central"}, {"b", "normal", "park"}, {"c", "disruption", "park"}});
    GameStateModel& gameState = *Holder<GameStateModel>().Get();
    gameState.CurrentPhase = "Normal";
    gameState.CurrentBlock = "Central";
    const char* minimalTwo =
        R"(<PageAmountCondition pageAmountConditionRequirement="countIsMinimal" requiredPagesAmount="2"/>)";
    const char* maximalZero =
        R"(<PageAmountCondition pageAmountConditionRequirement="countIsMaximal" requiredPagesAmount="0"/>)";

    EXPECT_FALSE(Holds("<CollectedAllPagesCondition/>"));
    EXPECT_FALSE(Holds("<CollectedAllPagesInBlockCondition/>"));
    EXPECT_FALSE(Holds(R"(<CollectedAllPagesInPhaseCondition phase="Normal"/>)"));
    EXPECT_TRUE(Holds(R"(<CollectedAllPagesInPhaseCondition phase="Any"/>)"));
    EXPECT_TRUE(Holds(R"(<CollectedAllPagesInPhaseCondition phase="Discovery"/>)"));
    EXPECT_TRUE(Holds(maximalZero));

    Collect("a");
    EXPECT_TRUE(Holds("<CollectedAllPagesInBlockCondition/>"));
    EXPECT_FALSE(Holds(R"(<CollectedAllPagesInPhaseCondition phase="Normal"/>)"));
    EXPECT_FALSE(Holds(minimalTwo));
    EXPECT_FALSE(Holds(maximalZero));

    Collect("b");
    EXPECT_TRUE(Holds(R"(<CollectedAllPagesInPhaseCondition phase="Normal"/>)"));
    EXPECT_TRUE(Holds(minimalTwo));
    EXPECT_FALSE(Holds("<CollectedAllPagesCondition/>"));

    Collect("c");
    EXPECT_TRUE(Holds("<CollectedAllPagesCondition/>"));
}

}  // namespace
}  // namespace wf
