/*
 * Plays the real game from a saved morning and checks that collected pages make the street
 * livelier, with lit windows and bulbs and a growing volume with its particles and critters. A
 * test changes the journal or the registry of page views, then dispatches the collected event or
 * runs a single command in a context below the root, and reads the outcome from the scene. The
 * root context is the shared state, so page flags, registered views and the page in hand must be
 * prepared before the command or event that reads them. Waits played as script steps let growth
 * and particles run on between checks.
 */
#include "engine/core/files.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "framework/core/context.h"
#include "gamedata/save/game_state_model.h"
#include "journal/fake_page.h"
#include "journal/liveliness_commands.h"
#include "support/game/game_test.h"
#include "world/ambient/critters.h"
#include "world/areas/area_statuses.h"
#include "world/phases/phase_progression_volume.h"

namespace wf {
namespace {

Context& Root() {
    return *Context::Roots().at(0);
}

SceneObject& Find(std::string_view path) {
    return *Scenes::Root("Logic Central Normal")->Find(path);
}

/// Runs one command in a context of its own below the root, as a chain of the game would.
template <class T>
class Chain : public Context {
    void SetBindings() override {
        Context::SetBindings();
        // Entering the context is what starts the command, so RunOnce has nothing to do beyond
        // creating the child.
        On<EnterContextSignal>().template Do<T>();
    }
};

template <class T>
void RunOnce() {
    Root().InstantiateContext<Chain<T>>();
}

/// The morning by the Florist's wall, whose page is in the journal with two others; the Florist's page brings out the
/// blossoms round the wall, lights the Florist's windows, and three pages light the bulbs over Bakery Corner.
class LivelinessTest : public GameTest {
public:
    // StartFrom stands in the constructor and the first Play in SetUp, which GoogleTest runs
    // later; between the two, UnlitMorningTest can still edit the save.
    LivelinessTest() { StartFrom("morning-pages"); }
    void SetUp() override { Play("until state Idle"); }

    GameStateModel& GameState() { return *Root().Resolve<Ref<GameStateModel>>()->Get(); }

    /// A page view of the current area, registered after those of the scene.
    FakePageView& PlacePage(const std::string& key) {
        SceneObject& object = SceneObject::Create("Page " + key);
        FakePageView& page = object.AddComponent<FakePageView>();
        // Key and area are filled in before AddView, so that the view is complete once it stands
        // in the registry that others walk through.
        page.pageKey = key;
        page.area = Root().Resolve<BlockStatus>()->CurrentArea;
        Root().AddView(&page, false);
        return page;
    }

    /// As the pickup does at the end of the card's flight.
    void Collect(const std::string& key) {
        // The flag comes before the event, so that a listener counting collected pages already
        // includes this one. PlacePage also adds a view to the registry at each call, which
        // matters to anything that divides by the number of views.
        GameState().Journal.GetPage(key)->IsCollected = true;
        Root().Resolve<PageCollectedEvent>()->Dispatch(Handle<IPage>(&PlacePage(key)));
    }

    // Turns a failed script expectation, which arrives as an exception, into false, so that a test
    // can also assert that an object is not shown.
    bool Shows(const std::string& object) {
        try {
            Play("expect object " + object);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    PhaseProgressionVolumeView& Volume() {
        return dynamic_cast<PhaseProgressionVolumeView&>((*Root().Resolve<Refs<IPhaseProgressionVolume>>())[0]);
    }
    ParticleSystem& Particles(const std::string& name) {
        return *Find("Blossoms/" + name).GetComponent<ParticleSystem>();
    }
    std::vector<bool> CrittersShown() {
        std::vector<bool> shown;
        for (BaseCritterVisual* critter : Find("Blossoms").GetComponentsInChildren<BaseCritterVisual>()) {
            shown.push_back(critter->Object().Find("Flyer")->IsActiveSelf());
        }
        return shown;
    }
};

/// The same save, as if its actors had never acted.
class UnlitMorningTest : public LivelinessTest {
public:
    void SetUp() override {
        const Path save = DataFolder() / "GameSaves/_guest__GameSave.xml";
        const std::string text = *Files::Read(save);
        // Cuts the text at the start of Actors and closes the root element by hand, so the save
        // stays well formed without the actors' states. This must happen before
        // LivelinessTest::SetUp plays the game.
        ASSERT_FALSE(Files::WriteAtomically(save, text.substr(0, text.find("<Actors>")) + "</GameStateModel>"));
        LivelinessTest::SetUp();
    }
};

TEST_F(UnlitMorningTest, APageLightsItsWindowsAndThreePagesTheBulbsForGoodButNeverAtLoad) {
    // The save holds these three as collected. Taking the flags back makes the count run from 1 at
    // the lantern to 3 at the teacup.
    for (const char* key : {"lantern", "door", "teacup"}) GameState().Journal.GetPage(key)->IsCollected = false;
    EXPECT_FALSE(Shows("Windows/Lit"));
    EXPECT_FALSE(Shows("Bulbs/Lit"));

    Collect("lantern");
    EXPECT_TRUE(Shows("Windows/Lit"));
    Collect("door");
    EXPECT_FALSE(Shows("Bulbs/Lit"));
    Collect("teacup");
    EXPECT_TRUE(Shows("Bulbs/Lit"));
    Collect("bicycle");
    EXPECT_TRUE(Shows("Bulbs/Lit")) << "the count fires again, and the bulbs act only once";

    Play("include steps/pause.steps \n include steps/unpause.steps");
    // No page is collected again after the restart, so the lit objects can come only from what was
    // stored.
    Player().Restart();
    Play("until state Idle");
    EXPECT_TRUE(Shows("Windows/Lit"));
    EXPECT_TRUE(Shows("Bulbs/Lit"));
}

TEST_F(LivelinessTest, TheWindowsLitAreTheShareOfTheBlocksPageViewsWhosePagesAreCollected) {
    const auto litWindows = [] {
        int lit = 0;
        for (Renderer* pane : Find("LitWindows/Panes").GetComponentsInChildren<Renderer>(Inactive::Include)) {
            lit += pane->IsEnabled();
        }
        return lit;
    };
    const int windows = static_cast<int>(Find("LitWindows/Panes").GetComponentsInChildren<Renderer>().size());
    // Enough panes keep the shares apart: of 21, three sevenths are 9 and three ninths are 7,
    // while a few panes could round to the same number.
    ASSERT_GT(windows, 20);
    ASSERT_EQ(Root().Resolve<Refs<IPage>>()->Count(), 7) << "the morning's six pages, and the prologue's lantern";
    // Adding the divisor less one before the integer division rounds up: 22 panes give (66 + 6) /
    // 7 = 10, where 66 / 7 would give 9.
    EXPECT_EQ(litWindows(), (windows * 3 + 6) / 7) << "three of the seven page views are collected";

    // The same key twice raises the divisor from 7 to 9, since views are counted and not distinct
    // pages. The numerator stays 3, as the crown is not collected.
    PlacePage("crown");
    PlacePage("crown");
    RunOnce<EnableWindowsCommand>();
    EXPECT_EQ(litWindows(), (windows * 3 + 8) / 9);

    Root().Resolve<Refs<IPage>>()->Clear();
    RunOnce<EnableWindowsCommand>();
    EXPECT_EQ(litWindows(), 0) << "no page views, no share";
}

TEST_F(LivelinessTest, AVolumeIsGrownOnLoadAndGrowsAgainOverSixSecondsWhenItsPageIsAnswered) {
    EXPECT_FLOAT_EQ(Volume().Radius(), 7.5f);
    EXPECT_THAT(CrittersShown(), testing::ElementsAre(true, false)) << "the second shows only with the answer";

    Root().Resolve<PagePickupStatus>()->Page = &PlacePage("lantern");
    RunOnce<PlayPhaseProgressionVolumeOfPageCommand>();
    Play("wait 0.1");
    // After 0.1 of 6 seconds the radius is about 7.5 * sin(pi / 2 * 0.1 / 6) = 0.2, so a value
    // below 1 shows that the growth began again from nothing.
    EXPECT_LT(Volume().Radius(), 1);
    EXPECT_TRUE(Particles("r_SpawnParticle").Object().IsActiveSelf());
    EXPECT_TRUE(Particles("r_IdleParticle").IsPlaying());
    EXPECT_THAT(CrittersShown(), testing::ElementsAre(true, true));
    Play("wait 2.9");
    // The sine gives 7.5 * 0.707 = 5.3 here, where linear growth would give 3.75. The radius gains
    // about 1.4 a second at this point, so the tolerance allows some 0.07 seconds of frame timing.
    EXPECT_NEAR(Volume().Radius(), 7.5f * std::sin(kPi / 4), 0.1f) << "half way, eased out";
    Play("wait 3.1");
    EXPECT_FLOAT_EQ(Volume().Radius(), 7.5f);

    RunOnce<StopPhaseProgressionParticlesOfPageOfCurrentArea>();
    EXPECT_THAT(CrittersShown(), testing::ElementsAre(true, false));
}

TEST_F(LivelinessTest, IdleParticlesPlayInTheStreetForTheCollectedPagesOfTheAreaUntilOneHasNoVolume) {
    // Brings the particles to rest, then registers the given pages in their order and lets the
    // pause and unpause start a new pass. The lantern is registered for the stop command because
    // its volume is the one to be stopped. The check after the wait makes sure that a true result
    // comes from the new pass.
    const auto idleAgain = [this](std::initializer_list<const char*> pages) {
        Root().Resolve<Refs<IPage>>()->Clear();
        PlacePage("lantern");
        RunOnce<StopPhaseProgressionParticlesOfPageOfCurrentArea>();
        Play("wait 8");
        EXPECT_FALSE(Particles("r_IdleParticle").IsPlaying());
        Root().Resolve<Refs<IPage>>()->Clear();
        for (const char* key : pages) PlacePage(key);
        Play("include steps/pause.steps \n include steps/unpause.steps");
        return Particles("r_IdleParticle").IsPlaying();
    };
    EXPECT_TRUE(idleAgain({"lantern"}));
    EXPECT_TRUE(idleAgain({"lantern", "door"}));
    EXPECT_FALSE(idleAgain({"door", "lantern"})) << "the door's page has no volume, and ends the pass";
    // The lantern's view is registered again below, but without the flag in the journal that is
    // not enough.
    GameState().Journal.GetPage("lantern")->IsCollected = false;
    EXPECT_FALSE(idleAgain({"lantern"}));
}

TEST_F(LivelinessTest, AnsweringWithoutAPageInHandSaysSoAndGrowsNothing) {
    // The error has to be allowed before the command logs it. The radius keeps its full size from
    // the load, where a new growth would start near 0.
    Player().AllowError("Can't play phase progression volume");
    RunOnce<PlayPhaseProgressionVolumeOfPageCommand>();
    EXPECT_FLOAT_EQ(Volume().Radius(), 7.5f);
}

}  // namespace
}  // namespace wf
