/*
 * Checks how the game leaves an area that switches phase by itself, in tiny scenes handed over as
 * text. A test provides its scenes, and where needed a save, before the first Play, lets the start
 * area's delay run out, and then reads which logic scene the game settled in and what the state
 * remembers.
 */
#include "engine/core/files.h"
#include "engine/core/resources.h"
#include "engine/scene/scenes.h"
#include "framework/core/context.h"
#include "gamedata/save/game_state_model.h"
#include "shell/idle/idle_context.h"
#include "support/game/game_test.h"

namespace wf {
namespace {

using testing::ElementsAre;

/// A new game begins in an area that switches to "Dusk" by itself, after three seconds.
class PhaseSwitchingTest : public GameTest {
public:
    // The attributes go into the start area's view as they are, so an empty text gives an area
    // without a switch, where the game can come to rest.
    static void Provide(std::string_view scene, std::string_view startArea) {
        Resources::Provide(fmt::format("Scenes/Logic {}.xml", scene),
                           fmt::format(R"(<Scene><Object><BlockView startArea='#Start'/><AreaGroupView/>
                               <Use template='World/Viewpoint' name='Start' id='{}' at='0 0 0' delay='3' mood='Normal'>
                                   <AreaView {}/>
                               </Use></Object></Scene>)",
                                       scene, startArea));
    }

    static void Stage(bool withCinematic) {
        for (const char* phase : {"Normal", "Dusk"}) {
            Resources::Provide(fmt::format("Scenes/Visual {}.xml", phase), "<Scene/>");
        }
        Provide("Central Normal", fmt::format("autoSwitchToPhase='Dusk' autoSwitchIsToCinematic='{}'", withCinematic));
        Provide("Central Dusk", "");
    }

    static GameStateModel& GameState() { return *Context::Roots().at(0)->Resolve<Ref<GameStateModel>>()->Get(); }

    // The five seconds after the load outlast the area's delay of three, so a further switch would
    // have begun before the last check for Idle.
    void ExpectToSettleIn(const std::string& scene) {
        Play("until state Idle \n until state LoadScene \n until state Idle \n wait 5 \n expect state Idle");
        EXPECT_EQ(GameState().LogicScene(), scene);
        EXPECT_TRUE(Scenes::IsLoaded(scene));
    }
};

TEST_F(PhaseSwitchingTest, ASwitchWithoutACinematicRemembersWhereItCameFrom) {
    Stage(false);
    ExpectToSettleIn("Logic Central Dusk");
    EXPECT_EQ(GameState().LastVisitedPhase, "Normal");
    EXPECT_THAT(GameState().CompletedCinematics, ElementsAre(""));
}

TEST_F(PhaseSwitchingTest, ASecondWaitAsksForNothing) {
    Stage(false);
    // At 2.8 of the three seconds Idle is entered anew, which begins a second wait while the first
    // is nearly over. One load and a quiet street must still be all that follows.
    Play("until state Idle \n wait 2.8");
    Context::Roots().at(0)->SetContextState<IdleContext>();
    ExpectToSettleIn("Logic Central Dusk");
    EXPECT_EQ(GameState().LastVisitedPhase, "Normal");
}

TEST_F(PhaseSwitchingTest, AMissingCinematicIsSkipped) {
    Stage(true);
    ExpectToSettleIn("Logic Central Dusk");
}

TEST_F(PhaseSwitchingTest, ACinematicOfAMissingPhaseFallsBack) {
    Stage(true);
    // Takes the place of the staged scene and names a phase that has none. The check follows
    // directly on Idle, because the area fallen back to carries the same three-second switch.
    Provide("Central Normal", "autoSwitchToPhase='Winter' autoSwitchIsToCinematic='true'");
    Play("until state Idle \n until state LoadScene \n until state Idle");
    EXPECT_EQ(GameState().LogicScene(), "Logic Central Normal");
}

TEST_F(PhaseSwitchingTest, AGameSavedOnTheRideEndsInCentral) {
    Stage(true);
    // Both phases of the ride have a scene, so ending in Central is not a fallback for a missing
    // one.
    Provide("Cinematic Normal", "autoSwitchToPhase='Dusk'");
    Provide("Cinematic Dusk", "");
    ASSERT_FALSE(Files::CreateFolder(DataFolder() / "GameSaves"));
    ASSERT_FALSE(Files::WriteAtomically(DataFolder() / "GameSaves/_guest__GameSave.xml",
                                        "<GameStateModel><CurrentBlock>Cinematic</CurrentBlock></GameStateModel>"));
    ExpectToSettleIn("Logic Central Dusk");
}

}  // namespace
}  // namespace wf
