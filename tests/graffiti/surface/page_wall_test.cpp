/*
 * Checks which walls are marked as belonging to a collected page, and the condition that asks
 * whether such a wall is still unpainted. The fixture fills the journal and the list of painted
 * walls, then builds four walls and adds them to those of the current area. Marking goes through a
 * child context whose enter signal runs the command, and the tests read the result from the
 * indicator objects under the walls.
 */
#include "engine/render/particle_system.h"
#include "framework/core/context.h"
#include "gamedata/gamedata_bindings.h"
#include "gamedata/save/game_state_model.h"
#include "graffiti/graffiti_bindings.h"
#include "graffiti/surface/wall.h"
#include "graffiti/surface/wall_commands.h"
#include "graffiti/surface/wall_conditions.h"
#include "support/scene_builder.h"

namespace wf {
namespace {

class WallsRoot : public Context {
    void SetBindings() override {
        Context::SetBindings();
        BindGameData(*this);
        BindGraffiti(*this);
    }
};

// Show is a template parameter because the context is created by its type alone, with no argument
// to pass. Entering it runs the command once.
template <bool Show>
class MarkPageWalls : public Context {
    void SetBindings() override {
        Context::SetBindings();
        On<EnterContextSignal>().Do<UpdatePageWallVisualCommand>(Show);
    }
};

/// Four walls of the current area: of a collected page, of a page still in the world, of no page, and of a collected
/// page that is painted already.
class PageWallTest : public EngineTest {
public:
    PageWallTest() {
        root->Initialize(false);
        auto gameState = std::make_shared<GameStateModel>();
        // The keys must match the walls' pageKey below, while the list of painted walls holds wall
        // ids: the wall painted has the page crown.
        gameState->Journal.Pages = {std::make_shared<PageModel>(PageModel{.PageKey = "lantern", .IsCollected = true}),
                                    std::make_shared<PageModel>(PageModel{.PageKey = "door"}),
                                    std::make_shared<PageModel>(PageModel{.PageKey = "crown", .IsCollected = true})};
        gameState->WallsPaintedIds = {"painted"};
        root->Resolve<Ref<GameStateModel>>()->Set(gameState);
        for (const auto& [id, key] :
             {std::pair{"lantern", "lantern"}, {"door", "door"}, {"plain", ""}, {"painted", "crown"}}) {
            SceneObject& wall = Build(fmt::format(
                R"(<Use template="Graffiti/Wall" id="{}" surfaceId="{}-surface" pageKey="{}"/>)", id, id, key));
            IWall& view = *wall.GetComponent<IWall>();
            root->AddView(dynamic_cast<View*>(&view), false);
            // Adding the view to the context does not put it in this list, so it is done by hand.
            root->Resolve<Refs<IWall>>(Label::OfCurrentArea)->Add(&view);
            walls.push_back(&wall);
        }
    }

    // Plays one frame before it looks, then gives ids in the order the walls were built.
    std::vector<std::string> Marked() {
        Step();
        std::vector<std::string> marked;
        for (SceneObject* wall : walls) {
            if (wall->Find("WallPageIndicator")) marked.push_back(wall->GetComponent<IWall>()->Id());
        }
        return marked;
    }

    template <bool Show>
    void Mark() {
        root->InstantiateContext<MarkPageWalls<Show>>();
    }

    GameStateModel& GameState() { return *root->Resolve<Ref<GameStateModel>>()->Get(); }

    const std::shared_ptr<Context> root = std::make_shared<WallsRoot>();
    std::vector<SceneObject*> walls;
};

TEST_F(PageWallTest, TheWallOfACollectedPageIsMarkedInTheStreetUntilItIsPainted) {
    Mark<true>();
    // Asked twice on purpose: the second time must find the marker there and not add another,
    // which the count of particle systems shows.
    Mark<true>();
    EXPECT_THAT(Marked(), testing::ElementsAre("lantern"));
    EXPECT_EQ(walls[0]->GetComponentsInChildren<ParticleSystem>().size(), 1u)
        << "one marker, however often it is asked";

    Mark<false>();
    EXPECT_THAT(Marked(), testing::IsEmpty());

    // The markers were taken away just before, so this tests that a painted wall gets no new one,
    // not that an old one goes.
    GameState().WallsPaintedIds.push_back("lantern");
    Mark<true>();
    EXPECT_THAT(Marked(), testing::IsEmpty());
}

TEST_F(PageWallTest, AnUnpaintedWallOfACollectedPageIsAskedForOfAllWalls) {
    SceneObject& condition = Build("<Object><UnpaintedPageWallCondition/></Object>");
    root->AddView(condition.GetComponent<View>().Get(), false);
    // Only lantern makes this true: the page door is not collected, plain has no page and painted
    // is painted already. Painting lantern therefore turns the answer.
    EXPECT_TRUE(condition.GetComponent<Condition>()->Check());
    GameState().WallsPaintedIds.push_back("lantern");
    EXPECT_FALSE(condition.GetComponent<Condition>()->Check());
}

}  // namespace
}  // namespace wf
