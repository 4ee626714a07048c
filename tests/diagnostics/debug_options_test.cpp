/*
 * Starts the game from stored saves, works the debug options by name and checks the game state,
 * the loaded scenes and the stored preferences that result. The fixture looks up state, options
 * and input view anew at each call, so a lookup after a jump or a restart finds what is there
 * then. An option's value is a variant, from which Run takes an action and Switch a boolean
 * property. Tests that jump wait for Idle, act, and wait for Idle again before they look at the
 * new scenes.
 */
#include "diagnostics/debug_options.h"

#include <map>

#include "diagnostics/debug_input_view.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene_graph.h"
#include "engine/ui/debug_panel.h"
#include "framework/core/context.h"
#include "gamedata/save/game_state_model.h"
#include "gamedata/signals/xp_signals.h"
#include "graffiti/surface/wall_view.h"
#include "journal/pages/page.h"
#include "support/game/game_test.h"

namespace wf {
namespace {

class DebugOptionsTest : public GameTest {
public:
    /// From a save in the first floor of the fog, "Disillusionment", in Central, unless another is named.
    explicit DebugOptionsTest(std::string configuration = "Debug", const std::string& save = "fog-mended")
        : GameTest(GameOptions{.Configuration = std::move(configuration)}) {
        StartFrom(save);
    }

    static GameStateModel& GameState() { return *Context::Roots().at(0)->Resolve<Ref<GameStateModel>>()->Get(); }

    // Takes the first option of exactly this name and moves its value out of the list entry. An
    // unknown name throws, so a renamed option fails the test instead of being passed over.
    static DebugOption::Kind Option(const std::string& name) {
        for (DebugOption& option : DebugOptions::Current().Options()) {
            if (option.Name == name) return std::move(option.Value);
        }
        throw std::invalid_argument("no option " + name);
    }

    // std::get throws when the option holds another kind of value, so Run on a switch, or Switch
    // on an action, fails the test.
    static void Run(const std::string& name) { std::get<std::function<void()>>(Option(name))(); }
    static DebugProperty<bool> Switch(const std::string& name) { return std::get<DebugProperty<bool>>(Option(name)); }

    // With no view in the scene at(0) throws, so the scenes have to be loaded before this is
    // called.
    static DebugInputView& View() { return *SceneGraph::Get().FindAll<DebugInputView>().at(0); }
};

// Keeps the default save and the helpers but not the "Debug" configuration, so the jumps can be
// tried where no panel is initialized.
class ReleaseDebugOptionsTest : public DebugOptionsTest {
public:
    ReleaseDebugOptionsTest() : DebugOptionsTest("") {}
};

/// By the Florist's wall on the first morning, with three of Central's pages collected, the Florist's among them.
class PageDebugOptionsTest : public DebugOptionsTest {
public:
    PageDebugOptionsTest() : DebugOptionsTest("Debug", "morning-pages") {}

    static const Refs<IPage>& StreetPages() { return *Context::Roots().at(0)->Resolve<Refs<IPage>>(); }
    // Keyed by hierarchy path rather than by object, so that a map taken before a scene load can
    // be compared with the pages found after it. Two pages on one path would share an entry, the
    // later one winning.
    static std::map<std::string, bool> ShownPages() {
        std::map<std::string, bool> shown;
        for (IPage& page : StreetPages())
            shown[page.GetGameObject().HierarchyPath()] = page.GetGameObject().IsActiveSelf();
        return shown;
    }
    // The mark is a child object named WallPageIndicator. A missing wall throws, so that it can't
    // pass for an unmarked one.
    static bool FloristsWallIsMarked() {
        for (WallView* wall : SceneGraph::Get().FindAll<WallView>()) {
            if (wall->PageKey() == "lantern") return wall->Object().Find("WallPageIndicator") != nullptr;
        }
        throw std::logic_error("no wall of the lantern page");
    }
};

TEST_F(DebugOptionsTest, JumpsChangeThePhaseOrTheBlockHideThePanelAndLoadTheScenes) {
    Play("until state Idle");
    ASSERT_TRUE(DebugPanel::IsInitialized());
    DebugPanel::Show(false);
    Run("Disruption");
    EXPECT_FALSE(DebugPanel::IsVisible());
    // The phase being left is recorded at once, before the scenes have loaded.
    EXPECT_EQ(GameState().LastVisitedPhase, "Disillusionment");
    // Checking for LoadScene first proves that the jump began; waiting for Idle alone could be met
    // by the Idle from before it.
    Play("expect state LoadScene \n until state Idle");
    EXPECT_EQ(GameState().LogicScene(), "Logic Central Disruption");

    // A block jump keeps the phase: the scene name is made of block and phase, and only Central
    // gives way to Park while Disruption stays.
    Run("Park");
    Play("expect state LoadScene \n until state Idle");
    EXPECT_EQ(GameState().LogicScene(), "Logic Park Disruption");

    View().GoToBlockInPhase("Downtown", "Discovery");
    // The first visit downtown, with the lessons done, announces the new titles first.
    Play("expect state LoadScene \n include steps/new-title.steps \n until state Idle");
    EXPECT_EQ(GameState().LogicScene(), "Logic Downtown Discovery");
    EXPECT_EQ(GameState().LastVisitedPhase, "Disruption");
    // Here neither Downtown nor Discovery is kept: the scene name has Hall in both places.
    Run("Hangar");
    Play("expect state LoadScene \n until state Idle");
    EXPECT_EQ(GameState().LogicScene(), "Logic Hall Hall");
}

TEST_F(ReleaseDebugOptionsTest, AReleaseBuildHasNoPanelButStillAnswersTheJumps) {
    Play("until state Idle");
    EXPECT_FALSE(DebugPanel::IsInitialized());
    // Without a panel the jump is called on the input view itself, which the scene still holds.
    View().GoToPhase("Discovery");
    Play("expect state LoadScene \n until state Idle");
    EXPECT_EQ(GameState().LogicScene(), "Logic Central Discovery");
}

TEST_F(DebugOptionsTest, DeletingTheSaveOnStartStaysOnAcrossRestarts) {
    Play("until state Idle");
    // The save must start in a phase other than Normal, or finding Normal after the restart would
    // prove nothing.
    ASSERT_EQ(GameState().CurrentPhase, "Disillusionment");
    ASSERT_FALSE(Switch("DeleteGameSaveOnStart").Get());
    Switch("DeleteGameSaveOnStart").Set(true);

    // The first restart shows that the save is gone; the second shows that the switch itself
    // outlived the deletion and still acts.
    for (int start = 0; start < 2; ++start) {
        Player().Restart();
        Play("until state Idle");
        EXPECT_EQ(GameState().CurrentPhase, "Normal");
        EXPECT_TRUE(Switch("DeleteGameSaveOnStart").Get());
    }
}

TEST_F(DebugOptionsTest, StoredSwitchesAreOneOrZeroAndAnyOtherNumberIsOn) {
    Play("wait 0.1");
    for (const char* name : {"DeleteGameSaveOnStart", "DeletePagesOnStart", "SkipDialogs"}) {
        SCOPED_TRACE(name);
        Preferences::SetInt(name, 7);
        EXPECT_TRUE(Switch(name).Get());
        Switch(name).Set(false);
        // The fallback of -1 tells a stored 0 from a key that was removed.
        EXPECT_EQ(Preferences::GetInt(name, -1), 0);
        EXPECT_FALSE(Switch(name).Get());
        Switch(name).Set(true);
        EXPECT_EQ(Preferences::GetInt(name), 1);
    }
}

TEST_F(DebugOptionsTest, WritingAnyValueToAMuteSwitchTogglesIt) {
    Play("until state Idle");
    for (const char* name : {"MuteMusic", "MuteSFX"}) {
        SCOPED_TRACE(name);
        // Compared with the value found, not with a fixed one, so the test holds whether or not
        // the sound starts out muted. The second write of true brings that value back.
        const bool before = Switch(name).Get();
        Switch(name).Set(true);
        EXPECT_NE(Switch(name).Get(), before);
        Switch(name).Set(true);
        EXPECT_EQ(Switch(name).Get(), before);
    }
}

TEST_F(DebugOptionsTest, TheChosenTitleIsWornAndShownOnTheBar) {
    Play("until state Idle");
    auto choice = std::get<DebugChoice>(Option("PlayerTitle"));
    EXPECT_EQ(choice.Names.front(), "None");
    EXPECT_EQ(choice.Names.back(), "title46");
    // Titles are chosen by number, and 46 belongs to the last name in the list, title46. The game
    // state is looked at only after UpdatePlayerTitle has run.
    choice.Set(46);
    EXPECT_EQ(choice.Get(), 46);
    Run("UpdatePlayerTitle");
    EXPECT_EQ(GameState().CurrentPlayerTitle, 46);
    // The bar, which the next gain shows, wears it.
    Context::Roots().at(0)->Resolve<IncreaseXPEvent>()->Dispatch(10, XPReason::missioncompleted);
    Play("wait 1 \n expect text \"Wall Dreamer\"");
}

/// Each page option saves the journal and loads the scenes again, where a collected page no longer lies in the street
/// and a lost one lies there again where the story shows it, and the wall of a collected page is marked; an option that
/// would change nothing loads nothing.
TEST_F(PageDebugOptionsTest, PageOptionsChangeTheJournalTheStreetAndTheSave) {
    Play("until state Idle");
    ASSERT_TRUE(FloristsWallIsMarked());
    // Losing the pages first gives the baseline: with nothing collected, the active pages are just
    // those that the story shows at this point.
    Run("LoseAllPages");
    Play("expect state LoadScene \n until state Idle");
    EXPECT_FALSE(FloristsWallIsMarked());
    const std::map<std::string, bool> shownWithoutPages = ShownPages();
    // With no page shown, the comparison below would expect every page to be inactive and could
    // not tell a collected page from a lost one.
    ASSERT_TRUE(std::ranges::any_of(shownWithoutPages, [](const auto& page) { return page.second; }));
    // A page is active exactly if the baseline showed it and the journal doesn't count it as
    // collected. One that the story hides therefore stays hidden even when lost. A path that the
    // baseline lacks makes at() throw.
    const auto expectStreetFollowsJournal = [&] {
        for (IPage& page : StreetPages()) {
            const std::string path = page.GetGameObject().HierarchyPath();
            SCOPED_TRACE(path);
            const auto journalPage = GameState().Journal.GetPage(page.PageKey());
            ASSERT_TRUE(journalPage);
            EXPECT_EQ(page.GetGameObject().IsActiveSelf(), shownWithoutPages.at(path) && !journalPage->IsCollected);
        }
        EXPECT_EQ(FloristsWallIsMarked(), GameState().Journal.GetPage("lantern")->IsCollected);
    };

    auto& pages = GameState().Journal.Pages;
    // With only two pages, the first step below would already collect them all and its count of 2
    // would not stand for a partly filled journal.
    ASSERT_GE(pages.size(), 3u);
    // Set straight in the model, without a scene load. Page 0 is collected and page 1 has only its
    // stencil, so CollectRandomPage should reach 2 by completing page 1, and no stencil mark
    // should be left over.
    pages[0]->IsCollected = true;
    pages[1]->IsStencilCollected = true;
    const int all = static_cast<int>(pages.size());
    const struct {
        const char* option;
        int collected;
    } steps[] = {{"CollectRandomPage", 2}, {"CollectAllPages", all}, {"LoseAllPages", 0}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.option);
        Run(step.option);
        Play("expect state LoadScene \n until state Idle");
        expectStreetFollowsJournal();

        // The same checks run again after a restart, when the journal has to come from the save
        // and not from memory.
        Player().Restart();
        Play("until state Idle");
        const JournalModel& journal = GameState().Journal;
        EXPECT_EQ(journal.GetCollectedPageCount(), step.collected);
        EXPECT_EQ(journal.Pages[1]->IsCollected, step.collected > 0)
            << "the first page not collected, in journal order";
        EXPECT_TRUE(std::ranges::none_of(journal.Pages, [](const auto& page) { return page->IsStencilCollected; }));
        // The written answer outlasts collecting and losing alike.
        EXPECT_EQ(journal.GetPage("lantern")->Answer, "Ada, and I like quiet mornings.");
        expectStreetFollowsJournal();

        // With everything collected, neither collecting option has anything to change, so the game
        // must still be Idle and not in LoadScene.
        if (step.collected == all) {
            Run("CollectRandomPage");
            Run("CollectAllPages");
            Play("expect state Idle");
        }
    }
    // The last step left nothing collected, so losing the pages again must not load either.
    Run("LoseAllPages");
    Play("expect state Idle");
}

/// The switch clears the journal at every start, answers too, and the save keeps that once it is off again.
TEST_F(PageDebugOptionsTest, DeletingThePagesOnStartClearsTheJournalOfTheSave) {
    Play("until state Idle");
    ASSERT_EQ(GameState().Journal.PageWrittenCount(), 3);
    Switch("DeletePagesOnStart").Set(true);

    // The first round restarts with the switch on and turns it off at its end; the second restarts
    // with it off and must still find the cleared journal. The variable only labels the trace.
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        Player().Restart();
        Play("until state Idle");
        // The entries themselves remain; what is cleared is whether they are collected and
        // written.
        EXPECT_FALSE(GameState().Journal.Pages.empty());
        EXPECT_EQ(GameState().Journal.GetCollectedPageCount(), 0);
        EXPECT_EQ(GameState().Journal.PageWrittenCount(), 0);
        EXPECT_FALSE(FloristsWallIsMarked());
        Switch("DeletePagesOnStart").Set(false);
    }
}

}  // namespace
}  // namespace wf
