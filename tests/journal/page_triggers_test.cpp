/*
 * Checks how collected pages fire trigger keys and how page conditions answer, on a small root
 * context instead of the whole game. Fill writes pages into the journal, Place builds triggers or
 * conditions from XML and adds their views to the root, and Collect marks a page, dispatches the
 * event and returns the keys it fired. Triggers and conditions read the same journal, so a test
 * can change a flag there and ask again. Pages must be filled in before they are collected, and
 * triggers placed before the event they should answer. The last fixture follows an amount from a
 * phase's gate into a line of text.
 */
#include "journal/triggers/page_triggers.h"

#include "engine/core/resources.h"
#include "engine/ui/text.h"
#include "framework/core/context.h"
#include "gamedata/gamedata_bindings.h"
#include "gamedata/localization/localization_model.h"
#include "gamedata/save/game_state_model.h"
#include "journal/fake_page.h"
#include "journal/journal_bindings.h"
#include "journal/triggers/page_conditions.h"
#include "shell/root/game_context.h"
#include "support/engine_test.h"
#include "support/scene_builder.h"
#include "world/phases/phase_conditions.h"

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
        // The routes come last, once the events and models that they connect have been bound.
        RouteLiveliness(*this);
    }
};

/// The root's routes for collected pages, over a journal of the pages that a test fills in.
class PageTriggersTest : public EngineTest {
public:
    // Initialize has to come first, because Resolve needs the bindings that it sets up. The game
    // state follows, since Journal() reads through its holder. The listener then records fired
    // keys in the order of their firing.
    PageTriggersTest() {
        root->Initialize(false);
        Holder<GameStateModel>().Set(std::make_shared<GameStateModel>());
        root->Resolve<TriggerEvent>()->AddListener(this, [this](const std::string& key) { fired.push_back(key); });
    }

    template <class T>
    Ref<T>& Holder() {
        return *root->Resolve<Ref<T>>();
    }

    // Pages start out uncollected, and a further call would append to those already there.
    void Fill(std::initializer_list<JournalPage> pages) {
        for (const JournalPage& page : pages) {
            Journal().Pages.push_back(std::make_shared<PageModel>(
                PageModel{.PageKey = page.Key, .BlockKey = page.Block, .PhaseKey = page.Phase}));
        }
    }

    /// Adds every view of the template to the root.
    SceneObject& Place(const std::string& xml) {
        SceneObject& placed = Build(xml);
        // Building the objects does not connect them to this root, so each view is handed over
        // here, nested ones included.
        for (View* view : placed.GetComponentsInChildren<View>()) root->AddView(view, false);
        return placed;
    }

    /// Marks the page collected and sends its view's flight into the journal, as the pickup does.
    std::vector<std::string> Collect(const std::string& key) {
        // The flag is set before the event, because counting triggers look at the journal when the
        // event arrives and must find this page among the collected ones. The key must belong to a
        // page from Fill.
        Journal().GetPage(key)->IsCollected = true;
        SceneObject& object = SceneObject::Create("Page " + key);
        FakePageView& page = object.AddComponent<FakePageView>();
        page.pageKey = key;
        root->AddView(&page, false);
        // Cleared just before the event, so the result holds what this page fired and nothing from
        // earlier calls.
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
    // The key trigger names a phase and a block that page b does not have and fires all the same,
    // so these are ignored once a key is given. Phase Any ignores the block likewise: "any 3" is
    // reached with a, b and c, though only c lies in the park.
    Place(R"(<Object>
        <Object><PageTriggerView pageKey="b" amount="0" phaseType="Disruption" blockType="Park" triggerKey="key b"/></Object>
        <Object><PageTriggerView amount="3" phaseType="Any" blockType="Park" triggerKey="any 3"/></Object>
        <Object><PageTriggerView amount="1" phaseType="Disruption" blockType="Park" triggerKey="park storm 1"/></Object>
        <Object><PageTriggerView amount="2" phaseType="Disruption" triggerKey="storm 2"/></Object>
        </Object>)");

    EXPECT_THAT(Collect("a"), IsEmpty());
    EXPECT_THAT(Collect("b"), ElementsAre("key b"));
    EXPECT_THAT(Collect("c"), ElementsAre("any 3", "park storm 1"));
    // Once its amount is reached, a count fires at each further page, even one outside its filter:
    // d lies downtown, yet "park storm 1" still finds its one page c. "storm 2" names no block, so
    // c and d together reach 2. Keys come in the order in which the triggers were placed.
    EXPECT_THAT(Collect("d"), ElementsAre("any 3", "park storm 1", "storm 2"));
    EXPECT_THAT(Collect("e"), ElementsAre("any 3", "park storm 1", "storm 2"));
}

TEST_F(PageTriggersTest, StoredKeysAreComparedAsTheyAre) {
    // The first page has a capital in its phase, the second in its block. The trigger's Normal and
    // Central are matched against small letters, so neither page counts and "morning" stays silent
    // for both. Page keys are compared by case as well, which keeps Lantern from firing "lower".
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
    // The removal needs a step to complete before the next event. Two pages are collected by then,
    // which a trigger still listening with amount 1 would answer.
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
    // The empty handle stands for a view that went away before the event. A key trigger learns the
    // key from the view and stays silent, while a count needs just the journal, where the page is
    // already marked.
    root->Resolve<PageCollectedEvent>()->Dispatch(Handle<IPage>());
    EXPECT_THAT(fired, ElementsAre("one"));
    EXPECT_THAT(TakeLog(LogLevel::Warning), testing::Contains(testing::HasSubstr("its view is gone")));
}

/// The conditions read the same journal.
class PageConditionsTest : public PageTriggersTest {
public:
    // Each question gets a condition of its own, built from the XML and asked once. Destroying it
    // and stepping keeps conditions from piling up in the root when a test asks many times.
    bool Holds(const std::string& condition) {
        SceneObject& placed = Place("<Object>" + condition + "</Object>");
        const bool holds = placed.GetComponent<Condition>()->Check();
        placed.Destroy();
        Step();
        return holds;
    }
};

TEST_F(PageConditionsTest, AskOfTheWholeJournalOfAPhaseOrOfTheCurrentBlock) {
    // Page a is alone in the current block, a and b make up the Normal phase, and c is the rest.
    // Collected in this order, they complete the block, the phase and the whole journal one after
    // another.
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
    // No page here has the phase Any or Discovery, and a demand on no pages is met even with
    // nothing collected.
    EXPECT_TRUE(Holds(R"(<CollectedAllPagesInPhaseCondition phase="Any"/>)"));
    EXPECT_TRUE(Holds(R"(<CollectedAllPagesInPhaseCondition phase="Discovery"/>)"));
    // Both bounds are inclusive: 0 pages satisfy a maximum of 0, and 2 pages later satisfy a
    // minimum of 2. With 1 page collected in between, neither condition holds.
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

TEST_F(PageConditionsTest, KeysAskForCollectedPagesAndAnswersForEditedOnes) {
    Fill({{"a", "normal", "central"}, {"b", "normal", "central"}});
    // Picked up and put back without writing: found, not collected.
    Journal().GetPage("a")->IsFound = true;
    EXPECT_FALSE(Holds(R"(<PageKeyCondition pageKey="a"/>)"));
    // With no keys listed, none can be missing, so the condition holds before anything is
    // collected.
    EXPECT_TRUE(Holds(R"(<PageKeysCondition/>)"));

    Collect("a");
    EXPECT_TRUE(Holds(R"(<PageKeyCondition pageKey="a"/>)"));
    EXPECT_FALSE(Holds(R"(<PageKeyCondition pageKey="A"/>)"));
    // Each listed key must belong to a collected page, in whatever order they stand. A key that
    // the journal does not know counts as missing and is not skipped.
    EXPECT_FALSE(Holds(R"(<PageKeysCondition><pageKeys><Item>a</Item><Item>b</Item></pageKeys></PageKeysCondition>)"));
    EXPECT_FALSE(
        Holds(R"(<PageKeysCondition><pageKeys><Item>a</Item><Item>nowhere</Item></pageKeys></PageKeysCondition>)"));
    Collect("b");
    EXPECT_TRUE(Holds(R"(<PageKeysCondition><pageKeys><Item>b</Item><Item>a</Item></pageKeys></PageKeysCondition>)"));

    // Writing the answer the first time is no update; editing it later in the journal is, collected or not.
    EXPECT_FALSE(Holds(R"(<UpdatedAnswerCondition pageKey="a"/>)"));
    Journal().GetPage("a")->IsAnswerUpdated = true;
    // Taking the collected flag back shows that this condition looks at the updated answer alone,
    // unlike the key conditions above.
    Journal().GetPage("a")->IsCollected = false;
    EXPECT_TRUE(Holds(R"(<UpdatedAnswerCondition pageKey="a"/>)"));
    EXPECT_FALSE(Holds(R"(<UpdatedAnswerCondition pageKey="nowhere"/>)"));

    // Exactly at the threshold: 11 words satisfy 11 and fall one short of 12.
    Holder<GameStateModel>().Get()->WordsWritten = 11;
    EXPECT_TRUE(Holds(R"(<TotalWordsWrittenCondition requiredWordCount="11"/>)"));
    EXPECT_FALSE(Holds(R"(<TotalWordsWrittenCondition requiredWordCount="12"/>)"));
}

TEST_F(PageConditionsTest, IncompleteKeysAreInvalid) {
    // Valid judges the settings and not the journal, which is empty here: key a passes although
    // there is no such page. An empty list is accepted, but an empty entry within a list is not,
    // and neither is a missing single key.
    for (const auto& [xml, valid] : std::initializer_list<std::pair<const char*, bool>>{
             {R"(<PageKeyCondition pageKey="a"/>)", true},
             {R"(<PageKeyCondition/>)", false},
             {R"(<PageKeysCondition/>)", true},
             {R"(<PageKeysCondition><pageKeys><Item>a</Item></pageKeys></PageKeysCondition>)", true},
             {R"(<PageKeysCondition><pageKeys><Item>a</Item><Item></Item></pageKeys></PageKeysCondition>)", false},
         }) {
        SceneObject& placed = Place(std::string("<Object>") + xml + "</Object>");
        EXPECT_EQ(placed.GetComponent<Condition>()->Valid(), valid) << xml;
        placed.Destroy();
    }
}

TEST_F(PageConditionsTest, ConditionsNameTheirObjectsFromTheirSettings) {
    SceneObject& placed = Place(R"(<Object>
        <Object name="Amount"><PageAmountCondition pageAmountConditionRequirement="countIsMaximal" requiredPagesAmount="3"/></Object>
        <Object name="Key"><PageKeyCondition pageKey="lantern"/></Object>
        <Object name="Answer"><UpdatedAnswerCondition pageKey="lantern"/></Object>
        <Object name="Words"><TotalWordsWrittenCondition/></Object>
        </Object>)");
    // Find goes by name and SetName changes the name, so the objects are looked up before any of
    // them is renamed.
    SceneObject& amount = *placed.Find("Amount");
    SceneObject& key = *placed.Find("Key");
    SceneObject& answer = *placed.Find("Answer");
    SceneObject& words = *placed.Find("Words");
    amount.GetComponent<PageAmountCondition>()->SetName();
    key.GetComponent<PageKeyCondition>()->SetName();
    answer.GetComponent<UpdatedAnswerCondition>()->SetName();
    // The name is made from the setting at the time of SetName, so the number has to be set first.
    words.GetComponent<TotalWordsWrittenCondition>()->SetRequiredWordCount(250);
    words.GetComponent<TotalWordsWrittenCondition>()->SetName();
    EXPECT_EQ(amount.Name(), "Found 3 Pages - Maximum");
    EXPECT_EQ(key.Name(), R"(Found Page Key "lantern")");
    EXPECT_EQ(answer.Name(), R"(Updated answer to Page Key "lantern")");
    EXPECT_EQ(words.Name(), "Written 250 in total");
}

TEST_F(PageConditionsTest, AnAmountShowsItselfWhereAsked) {
    SceneObject& placed = Place(R"(<Object>
        <Object name="Shown"><Text/></Object>
        <PageAmountCondition requiredPagesAmount="4" pagesRequiredAmountText="#Shown"/>
        </Object>)");
    // The amount is written when the condition is placed: no page has been collected and no step
    // has run.
    EXPECT_EQ(placed.Find("Shown")->GetComponent<Text>()->GetText(), "4");
}

/// The sentence under a phase's gate, which names the amount of pages that the gate asks for.
class PhasePageAmountTextTest : public PageTriggersTest {
public:
    PhasePageAmountTextTest() {
        auto localization = std::make_shared<LocalizationModel>();
        for (const auto& [key, english] :
             {std::pair{"gate", "Find [value] pages, then [value] more"}, std::pair{"plain", "Keep going"}}) {
            localization->LocalizationMaps.push_back({key, {{"English", english}}});
        }
        Holder<LocalizationModel>().Set(localization);
        // The gate to Disruption asks for a phase and an amount, the one to Discovery for the
        // phase alone, which gives one case with a number to show and one without.
        gates = &Place(R"(<Object><GlobalPhaseSwitchConditionContainer><phaseSwitchConditionsNodes>
                <Item phaseType="Disruption" conditions="#Phase #Amount"/>
                <Item phaseType="Discovery" conditions="#Phase"/>
            </phaseSwitchConditionsNodes></GlobalPhaseSwitchConditionContainer>
            <Object name="Phase"><PhaseCondition phaseName="normal"/></Object>
            <Object name="Amount"><PageAmountCondition requiredPagesAmount="6"/></Object>
            </Object>)");
    }
    // A derived destructor runs before the base fixture's members are destroyed, so the gates go
    // while the root still exists.
    ~PhasePageAmountTextTest() override { gates->Destroy(); }

    /// The text a frame after the view arrives; before that it is left as it was.
    std::string Shown(const std::string& phase, const std::string& key) {
        // The view and the Text share one object, and "#Line" points back to it, so the view
        // writes into the Text beside it.
        SceneObject& placed = Place(
            R"(<Object name="Line"><Text text="before"/><SetTextToPhasePageAmountCondition text="#Line" phaseType=")" +
            phase + R"(" pageAmountHighlightColor="#FCBC1D80" localizationKey=")" + key + R"("/></Object>)");
        const Text& text = *placed.GetComponent<Text>();
        EXPECT_EQ(text.GetText(), "before");
        Step();
        // Copied before Destroy, because the reference leads into the object that is about to go.
        std::string shown = text.GetText();
        placed.Destroy();
        return shown;
    }

    SceneObject* gates = nullptr;
};

TEST_F(PhasePageAmountTextTest, HighlightsEveryPlaceholderWithTheGatesAmount) {
    // The colour is given with eight digits, and the tag carries the first six, without the alpha.
    // Both marks become 6, the amount that the Disruption gate requires, while a sentence without
    // marks passes unchanged.
    EXPECT_EQ(Shown("Disruption", "gate"), "Find <color=#FCBC1D>6</color> pages, then <color=#FCBC1D>6</color> more");
    EXPECT_EQ(Shown("Disruption", "plain"), "Keep going");
}

TEST_F(PhasePageAmountTextTest, AGateWithoutAnAmountLeavesTheTextAndSaysSo) {
    // The localized sentence is not written either, so the player never sees a bare [value] mark.
    EXPECT_EQ(Shown("Discovery", "gate"), "before");
    EXPECT_THAT(TakeLog(LogLevel::Warning),
                testing::Contains("Cant find PageAmountCondition in Discovery ConditionNode Conditions"));
}

}  // namespace
}  // namespace wf
