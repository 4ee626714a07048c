/*
 * Runs tweens on a lamp and on scene objects in simulated time and checks the values they set and
 * the order in which their callbacks come. Fade makes a tween that notes whether it completed or
 * was killed, so the list of notes tells how each one ended. Nothing moves between steps: a
 * tween's work is done when a test steps time or ends the tween itself.
 */
#include "engine/animation/tween.h"

#include "engine/core/routine.h"
#include "support/scene_builder.h"

namespace wf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Lamp : Owner {
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }
    float alpha = 0;
};

class TweenTest : public EngineTest {
public:
    // The test, not the lamp, owns the callback, so a note still gets written when the lamp's
    // destruction is what ends the tween.
    Callback<> Note(std::string note) {
        return {this, [this, note] { notes.push_back(note); }};
    }
    Tween Fade(float duration, const std::string& name) {
        return Tween::Alpha(lamp, 1, duration).OnComplete(Note(name + " done")).OnKill(Note(name + " killed"));
    }
    // Takes the tween by value, because the coroutine's frame keeps the copy while it waits.
    Routine Await(Tween tween) {
        co_await tween;
        notes.push_back("resumed");
    }

    std::unique_ptr<Lamp> lamp = std::make_unique<Lamp>();
    std::vector<std::string> notes;
};

TEST_F(TweenTest, ReadsItsStartWhenTheDelayEnds) {
    const Tween tween = Fade(1, "fade").SetDelay(0.5f).SetEase(Ease::Linear).OnStart(Note("start"));
    StepSeconds(0.25);
    EXPECT_TRUE(tween.IsPlaying());
    lamp->alpha = 0.5f;
    StepSeconds(0.75);
    // The delay ended at 0.5 and the fade has run for half of its second, from the 0.5 set
    // meanwhile: 0.5 + 0.5 * 0.5 = 0.75. A start read at creation would give 0.5.
    EXPECT_NEAR(lamp->alpha, 0.75f, 0.01f);
    StepSeconds(0.6);
    EXPECT_EQ(lamp->alpha, 1);
    EXPECT_THAT(notes, ElementsAre("start", "fade done"));
}

TEST_F(TweenTest, ZeroLengthCompletesInTheNextStepInCreationOrderBeforeRoutinesResume) {
    Routines::Start(*this, Await(Fade(0, "first")));
    // This OnComplete replaces the one set by Fade, which is why no "second done" is expected. The
    // tween it creates during a step completes only in the next one.
    Fade(0, "second").OnComplete({this, [this] { Fade(0, "chained"); }});
    EXPECT_TRUE(notes.empty());
    Step();
    EXPECT_THAT(notes, ElementsAre("first done", "resumed"));
    Step();
    EXPECT_EQ(notes.back(), "chained done");
}

TEST_F(TweenTest, EndsExactlyOnceHoweverItEnds) {
    const Tween killed = Fade(1, "a");
    killed.Kill();
    // After Kill this does nothing, so "a" is noted only as killed.
    killed.Complete();
    Fade(1, "b");
    // The test owns only the callbacks. The tween belongs to the lamp, its target, so "b" goes on
    // and is completed by the next line.
    Tween::KillAll(this);
    Tween::CompleteAll(lamp.get());
    EXPECT_EQ(lamp->alpha, 1);
    Tween::KillAll(lamp.get());

    const Tween orphan = Fade(1, "c");
    lamp.reset();
    EXPECT_TRUE(orphan.IsDone());
    // The lamp is gone by now, so this starts with a null target and is killed instead of running.
    Fade(1, "no target");
    StepSeconds(2);
    EXPECT_THAT(notes, ElementsAre("a killed", "b done", "c killed", "no target killed"));
}

TEST_F(TweenTest, YoyoComesBack) {
    Fade(0.5f, "fade").SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    StepSeconds(0.6);
    // The way back began at 0.5; a fifth of it has passed, so alpha is 1 - 0.1 / 0.5 = 0.8. Both
    // loops together complete once.
    EXPECT_NEAR(lamp->alpha, 0.8f, 0.04f);
    StepSeconds(0.5);
    EXPECT_EQ(lamp->alpha, 0);
    EXPECT_THAT(notes, ElementsAre("fade done"));
}

TEST_F(TweenTest, AStepThatThrowsKillsOnlyItsTween) {
    Tween::Float(this, 0, 1, 1, [](float) { throw std::runtime_error("broken"); }).OnKill(Note("killed"));
    Fade(0, "fade");
    Step(3);
    // One error in three steps shows that the broken tween isn't tried again, while the fade
    // beside it still completes.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
    EXPECT_THAT(notes, ElementsAre("killed", "fade done"));
}

TEST_F(TweenTest, APunchSwingsOutAndEndsExactlyAtItsStartEvenWhileInactive) {
    SceneObject& button = Build(R"(<Object scale="0.7" active="false"/>)");
    const Tween punch = Tween::PunchScale(&button, Vec3(-0.1f), 0.3f, 10, 0);
    float smallest = 1;
    for (; punch.IsPlaying(); Step()) {
        smallest = std::min(smallest, button.LocalScale().x);
        // The punch may only shrink the button: from 0.7 down to about 0.6, and never above where
        // it began.
        ASSERT_LE(button.LocalScale().x, 0.7f);
    }
    EXPECT_NEAR(smallest, 0.6f, 0.005f);
    EXPECT_EQ(button.LocalScale(), Vec3(0.7f));
}

TEST_F(TweenTest, TurnsTheShortestWay) {
    SceneObject& sign = Build(R"(<Object rotation="0 10 0"/>)");
    Tween::Rotate(&sign, FromEuler({0, 350, 0}), 1).SetEase(Ease::Linear);
    StepSeconds(0.5);
    // From 10 to 350 degrees the short way is 20 back through 0, so halfway the sign faces
    // straight ahead. The long way would have it face backwards at 180.
    EXPECT_GT(sign.Forward().z, 0.999f);
}

}  // namespace
}  // namespace wf
