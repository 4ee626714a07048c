/*
 * Plays short clips on a small scene in simulated time and checks what they do to a door's
 * position, to the fields of a probe and to the operations called on it. Most tests share two
 * clips: Slide, which ends after a second, and Rest, which loops. Load builds the scene and fills
 * the handles, so it has to run before a test touches them. Slide starts by itself, so tests only
 * step time or change the playback.
 */
#include "engine/animation/animator.h"

#include "support/scene_builder.h"

namespace wf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Stands in for a driven component. Tracks reach its fields by the names given in Describe, as in
// ClipProbe.tint, and clip events arrive in InvokeOperation, which records them in order and
// accepts any name by returning true.
struct ClipProbe : Component {
    void Describe(Fields& f) override {
        f("tint", tint);
        f("word", word);
    }
    bool InvokeOperation(std::string_view operation) override {
        calls.emplace_back(operation);
        return true;
    }

    Color tint;
    std::string word;
    std::vector<std::string> calls;
};
WF_COMPONENT(ClipProbe);

class AnimatorTest : public EngineTest {
public:
    void Load(const std::string& clips) {
        const std::string xml = R"(<Object><Object name="Door"><ClipProbe/></Object><Animator><clips>)" + clips +
                                "</clips></Animator></Object>";
        // A copy, since its clips have to drive its own objects.
        const SceneObject& copy = Build(xml).Copy();
        animator = copy.GetComponent<Animator>();
        door = copy.Find("Door");
        probe = door->GetComponent<ClipProbe>();
    }

    Handle<Animator> animator;
    Handle<SceneObject> door;
    Handle<ClipProbe> probe;
};

// Slide moves x from 0 to 4 in one second, turns the tint from black to red, switches the word at
// 0.6 and calls Opened at its end. Rest holds x at -4 and calls Round at the start of each
// one-second round.
constexpr char kSlideAndRest[] = R"(
    <Clip name="Slide"><tracks>
        <Track target="#Door" property="position" interpolation="Linear" keys="0: 0 0 0; 1: 4 0 0"/>
        <Track target="#Door" property="ClipProbe.tint" keys="0: #000000; 1: #ff0000"/>
        <Track target="#Door" property="ClipProbe.word" keys="0: shut; 0.6: open"/>
    </tracks><events><Event time="1" target="#Door" call="Opened"/></events></Clip>
    <Clip name="Rest" loop="true" length="1">
        <tracks><Track target="#Door" property="position" keys="0: -4 0 0"/></tracks>
        <events><Event time="0" target="#Door" call="Round"/></events>
    </Clip>)";

TEST_F(AnimatorTest, DrivesPosesAndFieldsAndEndsOnItsLastKeys) {
    Load(kSlideAndRest);
    StepSeconds(0.5);
    EXPECT_NEAR(door->LocalPosition().x, 2, 0.1f);
    EXPECT_NEAR(probe->tint.r, 0.5f, 0.05f);
    // Text can't be blended, so at 0.5 the word is still that of the key at 0 and changes only at
    // 0.6.
    EXPECT_EQ(probe->word, "shut");
    StepSeconds(1);
    EXPECT_FALSE(animator->IsPlaying());
    // Compared exactly: half a second past the end, the pose is that of the last key, with no
    // overshoot or rounding left.
    EXPECT_EQ(door->LocalPosition().x, 4);
    EXPECT_EQ(probe->word, "open");
    EXPECT_THAT(probe->calls, ElementsAre("Opened"));
}

TEST_F(AnimatorTest, FrozenAtItsEndItHoldsThePoseAndCallsNothing) {
    Load(kSlideAndRest);
    animator->Clip()->SetNormalizedTime(1);
    // At speed 0 the clip stands on its last moment without passing it, so it neither ends nor
    // calls the event that lies there.
    animator->Clip()->SetSpeed(0);
    StepSeconds(1);
    EXPECT_TRUE(animator->IsPlaying());
    EXPECT_EQ(door->LocalPosition().x, 4);
    EXPECT_TRUE(probe->calls.empty());
}

TEST_F(AnimatorTest, CrossFadesIntoALoopThatCallsOnceARound) {
    Load(kSlideAndRest);
    animator->Clip()->SetSpeed(0);
    animator->CrossFade("Rest", 1);
    StepSeconds(0.5);
    // Slide is frozen near x 0 and the fade is half done, so the blend of 0 and -4 gives -2.
    EXPECT_NEAR(door->LocalPosition().x, -2, 0.1f);
    StepSeconds(2);
    EXPECT_FALSE(animator->Clip("Slide")->IsPlaying());
    // After 2.5 seconds, rounds have begun at 0, 1 and 2, which makes three calls.
    EXPECT_THAT(probe->calls, ElementsAre("Round", "Round", "Round"));
}

TEST_F(AnimatorTest, AQueuedCrossFadeWaitsForTheClipThatEnds) {
    Load(kSlideAndRest);
    animator->CrossFadeQueued("Rest", 0.2f);
    StepSeconds(0.5);
    EXPECT_FALSE(animator->Clip("Rest")->IsPlaying());
    EXPECT_NEAR(door->LocalPosition().x, 2, 0.1f);
    StepSeconds(1);
    EXPECT_EQ(door->LocalPosition().x, -4);
    EXPECT_THAT(animator->ClipNames(), ElementsAre("Slide", "Rest"));

    // Behind a loop, which never ends, it starts at once; a plain cross-fade drops what was queued.
    animator->CrossFadeQueued("Slide", 0);
    StepSeconds(0.1);
    EXPECT_TRUE(animator->Clip("Slide")->IsPlaying());
    animator->CrossFadeQueued("Rest", 0);
    animator->CrossFade("Slide", 0);
    // Had Rest stayed in the queue, it would be looping by now and would hold x at -4.
    StepSeconds(1.5);
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_EQ(door->LocalPosition().x, 4);
}

TEST_F(AnimatorTest, AHigherLayerPlaysOverALowerOne) {
    Load(kSlideAndRest);
    animator->Clip("Slide")->SetLayer(1);
    // Playing Rest on the lower layer doesn't stop Slide. At 0.5 the door follows Slide, near 2;
    // once Slide has ended, Rest shows through with -4.
    animator->Play("Rest");
    StepSeconds(0.5);
    EXPECT_GT(door->LocalPosition().x, 0);
    StepSeconds(1);
    EXPECT_EQ(door->LocalPosition().x, -4);
}

TEST_F(AnimatorTest, ReportsWhatItCannotDrive) {
    Build(R"(<Object><Animator><clips><Clip><tracks>
        <Track property="Lamp.glow" keys="0: 1"/>
        <Track property="position" keys="0: far"/>
    </tracks><events><Event call="Ring"/></events></Clip></clips></Animator></Object>)");
    Step(2);
    // ElementsAre asks for exactly three errors, so stepping twice must not report any of them
    // again.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Lamp.glow"), HasSubstr("far"), HasSubstr("Ring")));
}

}  // namespace
}  // namespace wf
