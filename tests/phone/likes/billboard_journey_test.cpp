#include <gmock/gmock.h>

#include "engine/scene/scene_graph.h"
#include "engine/scene/scene_object.h"
#include "framework/core/context.h"
#include "framework/helpers/time_helpers.h"
#include "gamedata/save/game_state_model.h"
#include "gamedata/save/user_files.h"
#include "play/playthrough.h"
#include "support/portal/test_portal.h"
#include "world/focus/abri.h"

namespace wf {
namespace {

using namespace std::chrono_literals;

/// The market street, whose shelter shows the portal's billboard once a player is registered.
class BillboardJourneyTest : public testing::Test {
protected:
    // The game's stepped clock falls behind the real one on a loaded machine; with the portal well behind, an upload
    // never looks newer than the save it carries, and the next start asks nothing.
    BillboardJourneyTest() { backend.AdvanceClock(-20min); }

    void TearDown() override { game->Player().Quit(); }

    void Launch() {
        if (game) game->Player().Quit();
        game.emplace(
            GameOptions{.DataFolder = folder.Path() / "phone", .PortalUrl = backend.Url(), .DeviceName = "phone"});
    }
    static GameStateModel& GameState() { return *Context::Roots().at(0)->Resolve<Ref<GameStateModel>>()->Get(); }
    static std::vector<AbriView*> Shelters() { return SceneGraph::Get().FindAll<AbriView>(); }
    static bool AllShowThePicture() {
        const std::vector<AbriView*> shelters = Shelters();
        return !shelters.empty() &&
               std::ranges::all_of(shelters, [](const AbriView* each) { return each->IsDisplayingImage(); });
    }

    TemporaryFolder folder;
    TestPortal backend{folder.Path() / "portal", kPortalSeed};
    std::optional<Playthrough> game;
};

TEST_F(BillboardJourneyTest, TheBillboardIsFetchedOnceInSixHoursAndKeptMeanwhile) {
    Launch();
    game->StartFrom("city-map");
    game->Play("until state Idle \n wait 1");
    game->Play(
        "include steps/pause.steps \n tap PauseUI/Account \n include steps/register-ada.steps \n until state Idle");
    EXPECT_THAT(backend.Requests("GET /api/billboard/images"), testing::SizeIs(1));
    EXPECT_TRUE(UserFiles::Exists(Path(UserFiles::TEXTURE_FOLDER) / "ada_billboard.png"));
    EXPECT_NEAR(GameState().lastBillboardRefreshTime, TimestampHelper::GetTimeStamp(), 60);

    // Within six hours the stored picture is shown without a word to the portal, in another street and after a
    // restart alike.
    game->Play("include steps/open-the-map.steps \n tap MapUI/Commercial \n until state LoadScene \n until state Idle");
    EXPECT_TRUE(AllShowThePicture());
    game->Player().Restart();
    game->Play("until state Idle \n wait 1");
    EXPECT_TRUE(AllShowThePicture());
    EXPECT_THAT(backend.Requests("GET /api/billboard/images"), testing::SizeIs(1));
}

}  // namespace
}  // namespace wf
