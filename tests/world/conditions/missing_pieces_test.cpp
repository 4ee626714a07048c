/*
 * Gives conditions and a thunderclap less than they need, then checks both the result and the
 * exact errors that were logged.
 */
#include "framework/helpers/condition.h"
#include "support/scene_builder.h"
#include "world/camera/virtual_camera.h"
#include "world/phases/phase_conditions.h"

namespace wf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// What content forgot is logged and left out, and the rest goes on.
using MissingPieceTest = EngineTest;

TEST_F(MissingPieceTest, AMissingConditionIsSkippedAndAPhaseWithoutGatesStaysShut) {
    // The only entry is an empty handle; once it is skipped nothing is left that could fail, so
    // the answer is true.
    EXPECT_TRUE(ConditionHelper::AllHold({Handle<Condition>()}));
    EXPECT_THAT(TakeErrors(), ElementsAre("Can't check a condition that is missing."));

    // Normal has an entry without conditions, which opens it once the container is initialized.
    // Discovery has no entry at all, so Dawn stays shut.
    SceneObject& gates = Build(R"(<Object><GlobalPhaseSwitchConditionContainer>
            <phaseSwitchConditionsNodes><Item phaseType="Normal"/></phaseSwitchConditionsNodes>
        </GlobalPhaseSwitchConditionContainer>
        <Object name="Morning"><PhaseSwitchCondition phaseType="Normal"/></Object>
        <Object name="Dawn"><PhaseSwitchCondition phaseType="Discovery"/></Object></Object>)");
    Condition& morning = *gates.Find("Morning")->GetComponent<Condition>();
    Condition& dawn = *gates.Find("Dawn")->GetComponent<Condition>();
    EXPECT_FALSE(morning.Check()) << "no container is in a context yet";

    gates.GetComponent<GlobalPhaseSwitchConditionContainer>()->Initialize();
    EXPECT_TRUE(morning.Check());
    EXPECT_FALSE(dawn.Check());
    gates.GetComponent<GlobalPhaseSwitchConditionContainer>()->Dispose();
}

TEST_F(MissingPieceTest, AThunderclapWithoutBoltsOnlySaysSo) {
    Build("<Object name='Sky'><CamShake/></Object>").GetComponent<CamShake>()->ActivateBolt();
    Step();
    // One matcher for the whole list, so a second error from the call or the frame after it would
    // fail the test too.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("has no lightning bolt to show")));
}

}  // namespace
}  // namespace wf
