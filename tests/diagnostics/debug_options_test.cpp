#include "diagnostics/debug_options.h"

#include "diagnostics/debug_input_view.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene_graph.h"
#include "engine/ui/debug_panel.h"
#include "framework/core/context.h"
#include "gamedata/save/game_state_model.h"
#include "support/game/game_test.h"

namespace wf {
namespace {

class DebugOptionsTest : public GameTest {
public:
    /// From a save in the first floor of the fog, "Disillusionment", in Central.
    explicit DebugOptionsTest(std::string configuration = "Debug")
        : GameTest(GameOptions{.Configuration = std::move(configuration)}) {
        StartFrom("fog-mended");
    }

    static GameStateModel& GameState() { return *Context::Roots().at(0)->Resolve<Ref<GameStateModel>>()->Get(); }

    static DebugOption::Kind Option(const std::string& name) {
        for (DebugOption& option : DebugOptions::Current().Options()) {
            if (option.Name == name) return std::move(option.Value);
        }
        throw std::invalid_argument("no option " + name);
    }

    static void Run(const std::string& name) { std::get<std::function<void()>>(Option(name))(); }
    static DebugProperty<bool> Switch(const std::string& name) { return std::get<DebugProperty<bool>>(Option(name)); }

    static DebugInputView& View() { return *SceneGraph::Get().FindAll<DebugInputView>().at(0); }
};

class ReleaseDebugOptionsTest : public DebugOptionsTest {
public:
    ReleaseDebugOptionsTest() : DebugOptionsTest("") {}
};

TEST_F(DebugOptionsTest, JumpsChangeThePhaseOrTheBlockHideThePanelAndLoadTheScenes) {
    Play("until state Idle");
    ASSERT_TRUE(DebugPanel::IsInitialized());
    DebugPanel::Show(false);
    Run("Disruption");
    EXPECT_FALSE(DebugPanel::IsVisible());
    EXPECT_EQ(GameState().LastVisitedPhase, "Disillusionment");
    Play("expect state LoadScene \n until state Idle");
    EXPECT_EQ(GameState().LogicScene(), "Logic Central Disruption");

    Run("Park");
    Play("expect state LoadScene \n until state Idle");
    EXPECT_EQ(GameState().LogicScene(), "Logic Park Disruption");

    View().GoToBlockInPhase("Downtown", "Discovery");
    Play("expect state LoadScene \n until state Idle");
    EXPECT_EQ(GameState().LogicScene(), "Logic Downtown Discovery");
    EXPECT_EQ(GameState().LastVisitedPhase, "Disruption");
    Run("Hangar");
    Play("expect state LoadScene \n until state Idle");
    EXPECT_EQ(GameState().LogicScene(), "Logic Hall Hall");
}

TEST_F(ReleaseDebugOptionsTest, AReleaseBuildHasNoPanelButStillAnswersTheJumps) {
    Play("until state Idle");
    EXPECT_FALSE(DebugPanel::IsInitialized());
    View().GoToPhase("Discovery");
    Play("expect state LoadScene \n until state Idle");
    EXPECT_EQ(GameState().LogicScene(), "Logic Central Discovery");
}

TEST_F(DebugOptionsTest, DeletingTheSaveOnStartStaysOnAcrossRestarts) {
    Play("until state Idle");
    ASSERT_EQ(GameState().CurrentPhase, "Disillusionment");
    ASSERT_FALSE(Switch("DeleteGameSaveOnStart").Get());
    Switch("DeleteGameSaveOnStart").Set(true);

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
        const bool before = Switch(name).Get();
        Switch(name).Set(true);
        EXPECT_NE(Switch(name).Get(), before);
        Switch(name).Set(true);
        EXPECT_EQ(Switch(name).Get(), before);
    }
}

TEST_F(DebugOptionsTest, CollectingTheNextPageTakesTheFirstInJournalOrderAndThenNothing) {
    Play("until state Idle");
    auto& pages = GameState().Journal.Pages;
    ASSERT_GE(pages.size(), 2u);
    pages[0]->IsCollected = true;
    pages[1]->IsStencilCollected = true;
    Run("CollectRandomPage");
    EXPECT_TRUE(pages[1]->IsCollected);
    EXPECT_FALSE(pages[1]->IsStencilCollected);
    EXPECT_EQ(std::ranges::count_if(pages, [](const auto& page) { return page->IsCollected; }), 2);

    Run("CollectAllPages");
    Run("CollectRandomPage");
    EXPECT_TRUE(std::ranges::all_of(pages, [](const auto& page) { return page->IsCollected; }));
    Run("LoseAllPages");
    EXPECT_TRUE(std::ranges::none_of(pages, [](const auto& page) { return page->IsCollected; }));
}

}  // namespace
}  // namespace wf
