#pragma once

#include <fmt/format.h>

#include "engine/core/resources.h"
#include "framework/core/context.h"
#include "gamedata/save/game_state_model.h"
#include "support/game/game_test.h"

namespace wf {

/// The real game in a bare street of the test's own: it begins in "Start", and a push to the right leads to "Next".
class StreetTest : public GameTest {
public:
    using GameTest::GameTest;

    /// For before the first step. `next` is the settings of the second area, and `extra` stands in the scene.
    static void BuildStreet(std::string_view next = "", std::string_view extra = "") {
        Resources::Provide("Scenes/Visual Normal.xml", "<Scene/>");
        Resources::Provide("Scenes/Logic Central Normal.xml", fmt::format(R"(<Scene><Object>
            <BlockView startArea='#Start'/><AreaGroupView/>
            <Use template='World/Area' name='Start' id='start' to='1' start='1' next='Next' nextFrom='4'/>
            <Use template='World/Area' name='Next' id='next' from='4' to='5'><AreaView {}/></Use>
            {}</Object></Scene>)",
                                                                          next, extra));
    }

    void WalkOn() { Play("until state Idle \n drag 0.95 0.5 0.05 0.5 0.5"); }

    static GameStateModel& GameState() { return *Root().Resolve<Ref<GameStateModel>>()->Get(); }
};

}  // namespace wf
