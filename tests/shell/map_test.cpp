/*
 * Drives the city map through scripted play and checks which blocks it shows, marks and lets the
 * player tap, and what the game state holds once a block is chosen or the map is closed. Each
 * street test starts from a named save, enters the map's context, and then looks up objects under
 * the live map by path. The game state belongs to the running game, so a test can edit it in place
 * and enter the map again to see the effect. The last test needs no street and checks the rule for
 * news on a bare state.
 */
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/general_button.h"
#include "gamedata/libraries/asset_libraries.h"
#include "gamedata/save/game_state_model.h"
#include "shell/screens/map/map_context.h"
#include "support/game/street_test.h"
#include "world/areas/area_statuses.h"
#include "world/map/map_commands.h"
#include "world/map/map_ui.h"

namespace wf {
namespace {

/// The map entered as the inventory's map button enters it, from a save of the test's choice.
class MapTest : public StreetTest {
public:
    // The street has to reach Idle first, because the context is set straight on the root and not
    // through a tap on the backpack. The second wait gives the map a moment after its state
    // begins, before a test looks for objects in it.
    void Open(const std::string& save = "city-map") {
        StartFrom(save);
        Play("until state Idle \n wait 1");
        Root().SetContextState<MapContext>();
        Play("until state Map \n wait 1");
    }

    // Resolves the map through the current state's own context, so it works only while the map is
    // that state. A missing path throws instead of giving null, so a false from Shown means that
    // the object exists and is inactive, not that the path was mistyped.
    static SceneObject& Find(std::string_view path) {
        const Ptr<IMapUI> map = static_cast<Context&>(*Root().State()).Resolve<Ref<IMapUI>>()->Live();
        const Ptr<SceneObject> found = map->GetGameObject().Find(path);
        if (!found) throw std::runtime_error("no " + std::string(path));
        return *found;
    }
    static bool Shown(std::string_view path) { return Find(path).IsActiveInHierarchy(); }
    // Looks for the component, not for whether the object is active. The Button child itself has
    // to exist, or Find throws.
    static bool Tappable(std::string_view path) {
        return Find(std::string(path) + "/Button").GetComponent<Button>() != nullptr;
    }
};

TEST_F(MapTest, ShowsTheOpenBlocksAndMarksTheOneThePlayerIsIn) {
    Open();
    EXPECT_TRUE(Shown("Sheet/Park/Markers/Here"));
    EXPECT_FALSE(Tappable("Sheet/Park"));
    EXPECT_EQ(Find("Sheet/Park/Name/Pages/Count").GetComponent<Text>()->GetText(), "1/4");
    EXPECT_EQ(Find("Sheet/Park/Button/Art/Surface").GetComponent<Image>()->GetColor(),
              BlockColorLibrary::Get()->GetColor("Park"));

    for (const char* block : {"Sheet/Downtown", "Sheet/Commercial", "Sheet/Hall"}) {
        SCOPED_TRACE(block);
        EXPECT_TRUE(Tappable(block));
        EXPECT_TRUE(Shown(std::string(block) + "/Markers/New"));
        EXPECT_FALSE(Shown(std::string(block) + "/Markers/Here"));
    }
    EXPECT_FALSE(Shown("Sheet/Central/Markers/New"));
    EXPECT_TRUE(Shown("Sheet/Hall/Button/Art/Star"));
    EXPECT_EQ(Find("Sheet/Hall/Button/Art/Fill").GetComponent<Image>()->FillAmount(), 1);
}

TEST_F(MapTest, LeavesOutWhatIsNotOpenYet) {
    // Every block but the hall, which no mission of the player's leads to.
    Open("dawn-boathouse");
    EXPECT_FALSE(Shown("Sheet/Hall"));
    EXPECT_TRUE(Shown("Sheet/Commercial"));

    // Leaves two blocks accessible and clears the missions too, so that no mission keeps another
    // block on the map. The map is then entered afresh, and Downtown and Commercial are gone from
    // it.
    GameState().AccessibleBlocks = {"central", "park"};
    GameState().Missions.clear();
    Root().SetContextState<MapContext>();
    Play("until state Map \n wait 1");
    EXPECT_FALSE(Shown("Sheet/Downtown"));
    EXPECT_FALSE(Shown("Sheet/Commercial"));
    EXPECT_FALSE(Shown("Sheet/Park/Markers/New"));
}

TEST_F(MapTest, InTheHallNoBlockCountsPagesAndTheHallCannotBeTapped) {
    Open("in-the-hall");
    for (const char* block : {"Sheet/Central", "Sheet/Park", "Sheet/Downtown", "Sheet/Commercial"}) {
        SCOPED_TRACE(block);
        EXPECT_FALSE(Shown(std::string(block) + "/Name/Pages"));
        EXPECT_TRUE(Tappable(block));
    }
    EXPECT_TRUE(Shown("Sheet/Hall/Markers/Here"));
    EXPECT_FALSE(Shown("Sheet/Hall/Markers/New"));
    EXPECT_FALSE(Tappable("Sheet/Hall"));
}

// The hall is a phase as well as a block, so a block chosen from there needs the phase that came
// before. Here that is Discovery, which with Park gives the scene "Logic Park Discovery".
TEST_F(MapTest, ABlockTappedInTheHallLoadsInThePhaseBeforeIt) {
    Open("in-the-hall");
    Play("tap MapUI/Park \n until state LoadScene \n until state Idle");
    EXPECT_EQ(GameState().CurrentBlock, "Park");
    EXPECT_EQ(GameState().CurrentPhase, "Discovery");
    EXPECT_EQ(Root().Resolve<BlockStatus>()->LoadedLogicSceneName, "Logic Park Discovery");
}

TEST_F(MapTest, TheHallButtonTakesThePlayerToTheHall) {
    Open();
    // Waiting for LoadScene before Idle shows that a scene was loaded and the map did not merely
    // close.
    Play("tap MapUI/Hall \n until state LoadScene \n until state Idle");
    EXPECT_EQ(GameState().CurrentBlock, "Hall");
    EXPECT_EQ(GameState().CurrentPhase, "Hall");
    EXPECT_EQ(GameState().LastVisitedPhase, "Discovery");
    EXPECT_TRUE(GameState().HasVisitedBlock("hall"));
}

TEST_F(MapTest, TheCloseButtonAndTheBackKeyReturnToTheStreet) {
    StartFrom("city-map");
    Play("until state Idle \n wait 1");
    // Marks the map as new beforehand, so that the empty list at the end shows that opening it
    // took the mark away. Both ways out run in one session, the second from the street that the
    // first returned to.
    GameState().Inventory.NewItems = {InventoryItem::Map};
    for (const char* close : {"tap MapUI/Close", "key back"}) {
        SCOPED_TRACE(close);
        Root().SetContextState<MapContext>();
        Play(std::string("until state Map \n wait 1 \n") + close +
             "\n until state Idle \n wait 1 \n expect no-object MapUI");
        EXPECT_EQ(GameState().CurrentBlock, "Park");
    }
    EXPECT_TRUE(GameState().Inventory.NewItems.empty());
}

TEST_F(MapTest, TheMapButtonIsMarkedWhileABlockIsNew) {
    StartFrom("city-map");
    // Opens the backpack, reads the mark and closes the backpack again, so each call has to begin
    // in Idle and ends there. The backpack must hold the map, since the button is read from its
    // live view.
    const auto badge = [&] {
        Play("tap Backpack \n until state Inventory \n wait 1");
        const auto* button =
            dynamic_cast<AbstractGeneralButtonUIView*>(Root().Resolve<Ref<IMapButtonUI>>()->Live().Get());
        const bool shown = button->NewIndicatorVisible();
        Play("tap Backpack \n until state Idle \n wait 1");
        return shown;
    };
    Play("until state Idle \n wait 1");
    EXPECT_TRUE(badge());
    GameState().VisitedBlocks = {"central", "park", "downtown", "commercial", "hall"};
    // As if the titles had been announced downtown, so that the street comes back.
    GameState().NewPlayerTitles.clear();
    EXPECT_FALSE(badge());
    // Without the map the backpack holds no map button, and the button of an earlier opening is left alone.
    GameState().Inventory.Items = {InventoryItem::Journal};
    Play(
        "tap Backpack \n until state Inventory \n wait 1 \n expect no-object MapButtonUI \n tap Backpack \n until "
        "state Idle");
}

TEST(MapNewsTest, ABlockIsNewUntilAVisitedEntryNamesIt) {
    struct Case {
        std::vector<std::string> accessible, visited;
        bool mapIsNew, news;
    };
    // The third case has every block visited, yet the map itself is new, and that alone is news.
    // In the fourth, "the hall" settles "hall": a visited entry has to contain the block's name,
    // not equal it.
    const Case cases[] = {
        {{"central", "park"}, {"central"}, false, true},
        {{"central", "park"}, {"central", "park"}, false, false},
        {{"central", "park"}, {"central", "park"}, true, true},
        {{"central", "hall"}, {"central", "the hall"}, false, false},
        {{}, {}, false, false},
    };
    for (const Case& each : cases) {
        GameStateModel gameState;
        gameState.AccessibleBlocks = each.accessible;
        gameState.VisitedBlocks = each.visited;
        if (each.mapIsNew) gameState.Inventory.NewItems = {InventoryItem::Map};
        EXPECT_EQ(MapNews::HasNewBlock(gameState), each.news) << testing::PrintToString(each.visited);
    }
}

}  // namespace
}  // namespace wf
