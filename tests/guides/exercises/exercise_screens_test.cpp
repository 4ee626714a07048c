/*
 * Runs the exercise screens inside a game on the test street, driven by Play scripts that tap,
 * wait and look for texts. One context wires the whole visit by events: the stage loads, the
 * screen opens, the exercise starts and finishes, and the stage is unloaded; a second context
 * opens the screen alone. The tests read the results from the ExerciseStatus, the events' dispatch
 * counts and the global Lighting. Most breathing tests count their seconds from the last Next
 * before the exercise.
 */
#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/core/context.h"
#include "framework/ui/ui_commands.h"
#include "guides/exercises/exercise_bindings.h"
#include "guides/exercises/exercise_commands.h"
#include "guides/exercises/exercise_indicator_container.h"
#include "guides/exercises/exercise_status.h"
#include "guides/exercises/exercise_ui.h"
#include "support/game/street_test.h"

namespace wf {
namespace {

// Comes first in both contexts' chains, so that the status already holds the type when the later
// commands run.
class ChooseExerciseTypeCommand : public CommandWith<ExerciseType> {
    Inject<ExerciseStatus> exerciseStatus{this, "exerciseStatus"};

    void Execute(ExerciseType type) override { exerciseStatus->Type = type; }
};

/// The stretch of a visit around the exercise screen, as the exercise state runs it, without the pigeon and the moods.
template <ExerciseType Type>
class ExerciseScreenContext : public Context {
    void SetBindings() override {
        Context::SetBindings();
        Bind<ExerciseStatus>();
        BindExerciseScreens(*this);

        // clang-format off
        On<EnterContextSignal>()
            .Do<ChooseExerciseTypeCommand>(Type)
            .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/Exercise/ExerciseBackgroundUI", CanvasLayer::Background)
            .Do<SetExerciseBackgroundVisibilityCommand>(1.f)
            .Do<LoadExerciseSceneCommand>();

        // The screen is created only once the stage is there. Until then the background stands at
        // full visibility; here it drops to a quarter.
        On<ExerciseSceneLoadedEvent>()
            .Do<SetExerciseFogCommand>(FogStatus::BEFORE_EXERCISE)
            .Do<SetExerciseBackgroundVisibilityCommand>(0.25f)
            .Do<InstantiateExerciseUICommand>()
            .Do<SetExerciseDialogCommand>();

        On<ExerciseStartedEvent>()
            .Do<SetExerciseFogCommand>(FogStatus::DURING_EXERCISE);

        // The background returns to full before the stage is unloaded, and goes to zero only when
        // the unloading has been reported.
        On<FinishedSpecificExerciseEvent>()
            .Do<SetExerciseFogCommand>(FogStatus::AFTER_EXERCISE)
            .Do<SetExerciseBackgroundVisibilityCommand>(1.f)
            .Do<UnloadExerciseSceneCommand>();

        On<ExerciseSceneUnloadedEvent>()
            .Do<SetExerciseFogCommand>(FogStatus::GAME)
            .Do<SetExerciseBackgroundVisibilityCommand>(0.f);
        // clang-format on
    }
};

/// The screen alone, without the stage and its sphere.
template <ExerciseType Type>
class BareExerciseScreenContext : public Context {
    void SetBindings() override {
        Context::SetBindings();
        Bind<ExerciseStatus>();
        BindExerciseScreens(*this);
        // No stage is loaded, so there is no loaded event to wait for and the screen follows
        // directly on entering.
        On<EnterContextSignal>()
            .Do<ChooseExerciseTypeCommand>(Type)
            .Do<InstantiateExerciseUICommand>()
            .Do<SetExerciseDialogCommand>();
    }
};

class ExerciseScreenTest : public StreetTest {
public:
    ExerciseScreenTest() : StreetTest(GameOptions{.Width = 720, .Height = 1280}) {
        BuildStreet();
        Play("until state Idle");
    }

    // The object's name is built from the type, as in "BreathingExerciseUI". The stage loads
    // first, so the script waits for the object and then four more seconds before a test touches
    // the screen.
    template <ExerciseType Type>
    Context& Open() {
        Context& state = *Root().InstantiateContext<ExerciseScreenContext<Type>>();
        Play(fmt::format("until object {}ExerciseUI \n wait 4", ToText(Type)));
        return state;
    }
};

/// The breathing screen with its words before the exercise read, at the moment of the last Next.
class BreathingScreenTest : public ExerciseScreenTest {
public:
    // A first visit has two pages before the exercise and no Help button. The second Next is zero
    // for the waits in the tests below.
    BreathingScreenTest() {
        state = &Open<ExerciseType::Breathing>();
        Play(
            "expect text \"Slow breaths tell\" \n expect text \"1 / 2\" \n expect no-object BreathingExerciseUI/Help \n"
            "tap BreathingExerciseUI/Next \n expect text \"2 / 2\" \n tap BreathingExerciseUI/Next");
    }

    ExerciseStatus& Status() const { return *state->Resolve<ExerciseStatus>(); }
    // Gives a count rather than a flag, so a screen that finished twice would show.
    int Finished() const { return state->Resolve<FinishedSpecificExerciseEvent>()->DispatchCount(); }

    Context* state = nullptr;
};

constexpr std::string_view kAfter = "Let your breath go back";

TEST_F(BreathingScreenTest, TheWordsAfterComeThirtyNineAndThreeQuarterSecondsAfterTheLastNext) {
    // The guide starts a second after the last Next and takes 38.75 seconds, which makes 39.75:
    // the text is absent at 39.7 and there at 39.8.
    Play(fmt::format("wait 39.7 \n expect no-text \"{0}\" \n wait 0.1 \n expect text \"{0}\" \n expect text \"1 / 2\"",
                     kAfter));
    EXPECT_FALSE(Status().SkippedExercise);

    // Once the card is back, two quick taps through the words after it close the screen, and count as no skip.
    Play(
        "wait 1 \n tap BreathingExerciseUI/Next \n tap BreathingExerciseUI/Next \n until no-object "
        "BreathingExerciseUI");
    EXPECT_FALSE(Status().SkippedExercise);
    EXPECT_EQ(Finished(), 1);
}

TEST_F(BreathingScreenTest, LeavingTheGameInTheMiddleOfABreathKeepsItInStep) {
    // The 40 seconds on the clock pass without focus and must not count. What remains is 12.3 +
    // 27.3 = 39.6 without the text, and 39.8 with it.
    Play(
        fmt::format("wait 12.3 \n focus lost \n clock 40 \n focus gained \n wait 27.3 \n expect no-text \"{0}\" \n"
                    "wait 0.2 \n expect text \"{0}\"",
                    kAfter));
}

TEST_F(BreathingScreenTest, TwoTouchesWithinASecondAndAHalfSkipOnceTheBreathIsDone) {
    // The second breath is under way at 1 + 1 + 7.35 seconds; it ends, then the circle fades for a second.
    Play(
        fmt::format("wait 10 \n tap 0.5 0.5 \n wait 1.2 \n tap 0.5 0.5 \n wait 5.5 \n expect no-text \"{0}\" \n"
                    "wait 1 \n expect text \"{0}\"",
                    kAfter));
    EXPECT_TRUE(Status().SkippedExercise);
}

TEST_F(BreathingScreenTest, ASkipThatTheEndOvertakesCountsForNothing) {
    // The second touch comes 0.6 s before the end; the bar would take a second more to hand on the skip.
    Play(fmt::format("wait 38.85 \n tap 0.5 0.5 \n wait 0.3 \n tap 0.5 0.5 \n wait 2 \n expect text \"{}\"", kAfter));
    EXPECT_FALSE(Status().SkippedExercise);
}

TEST_F(BreathingScreenTest, TouchesTwoSecondsApartDoNotSkip) {
    // The touches fall at 10 and 12 seconds. Had they skipped, the text would be there from 17.7
    // on; it is absent at 24 and present at 40.7, after the full 39.75.
    Play("wait 10 \n tap 0.5 0.5 \n wait 2 \n tap 0.5 0.5 \n wait 12");
    Play(fmt::format("expect no-text \"{0}\" \n wait 16.7 \n expect text \"{0}\"", kAfter));
    EXPECT_FALSE(Status().SkippedExercise);
}

TEST_F(ExerciseScreenTest, TheSecondTimeOffersTheHelpWhoseLastPageStartsTheExercise) {
    // The log has to be there before the screen opens, because the dialog is chosen while it
    // opens.
    GameState().ExerciseLogs.push_back({static_cast<int>(ExerciseType::Breathing), 0, 0});
    Context& state = Open<ExerciseType::Breathing>();
    Play(
        "expect text \"Five slow breaths, as before\" \n expect text \"1 / 1\" \n tap BreathingExerciseUI/Help \n"
        "expect no-object BreathingExerciseUI/Help \n expect text \"as the circle grows\" \n expect text \"1 / 2\" \n"
        "tap BreathingExerciseUI/Next \n expect text \"keep your own\" \n tap BreathingExerciseUI/Next \n wait 0.1");
    // The last page of the help starts the exercise by itself, without a return to the page before
    // it.
    EXPECT_EQ(state.Resolve<ExerciseStartedEvent>()->DispatchCount(), 1);
    Play("wait 39.7 \n expect text \"Notice how you feel now\"");
}

TEST_F(ExerciseScreenTest, TheStageReplacesTheCityUnderItsFogAndGivesItBackExactly) {
    Global<Lighting>().Saturation = 0.4f;  // as in a grey phase
    // A copy, taken after the saturation was changed, so that giving back 0.4 can be told from
    // merely resetting to 1.
    const Lighting city = Global<Lighting>();
    Open<ExerciseType::MuscleRelaxation>();
    EXPECT_EQ(Global<Lighting>().Saturation, 1);
    ASSERT_TRUE(Scenes::IsLoaded(kExerciseSceneName));
    ASSERT_TRUE(ExerciseIndicatorContainer::Find());
    // With an empty mask the main camera draws none of the city while the stage is up.
    EXPECT_TRUE(Camera::Main()->CullingMask().IsEmpty());
    EXPECT_EQ(Global<Lighting>().FogColor, Color(1, 1, 1, 1));
    EXPECT_FLOAT_EQ(Global<Lighting>().FogDensity, 0.01f);

    // The second Next starts the exercise; the wait leaves the fog time to reach its values for
    // it.
    Play(
        "until text \"Worry likes\" \n tap MuscleRelaxationExerciseUI/Next \n tap MuscleRelaxationExerciseUI/Next \n "
        "wait 5.5");
    EXPECT_EQ(Global<Lighting>().FogFalloff, FogMode::Exponential);
    EXPECT_FLOAT_EQ(Global<Lighting>().FogDensity, 0.3f);

    Play(
        "until text \"That loose feeling\" \n wait 1 \n tap MuscleRelaxationExerciseUI/Next \n until no-object "
        "MuscleRelaxationExerciseUI \n"
        "wait 6");
    EXPECT_FALSE(Scenes::IsLoaded(kExerciseSceneName));
    EXPECT_FALSE(Camera::Main()->CullingMask().IsEmpty());
    // Compared exactly, not nearly: the city must get its stored values back, not the end of a
    // blend that comes close to them.
    const Lighting& now = Global<Lighting>();
    EXPECT_EQ(now.HasFog, city.HasFog);
    EXPECT_EQ(now.FogFalloff, city.FogFalloff);
    EXPECT_EQ(now.FogColor, city.FogColor);
    EXPECT_EQ(now.FogDensity, city.FogDensity);
    EXPECT_EQ(now.FogStart, city.FogStart);
    EXPECT_EQ(now.Saturation, city.Saturation);
    EXPECT_EQ(now.SunColor, city.SunColor);
}

TEST_F(ExerciseScreenTest, ThePoppedOutBackgroundLeavesItsHolderAtOnceAndFadesAway) {
    Context& state = Open<ExerciseType::Breathing>();
    const auto& holder = *state.Resolve<Ref<IExerciseBackgroundUI>>();
    IExerciseBackgroundUI& background = *holder.Live();
    // A handle, since it outlives the object it points to and turns empty when that is destroyed.
    const Handle<CanvasGroup> wash = background.GetGameObject().GetComponent<CanvasGroup>();
    EXPECT_FLOAT_EQ(wash->Alpha(), 0.25f);

    // The holder is empty at once, while the object itself is still fading after 0.5 seconds and
    // is gone after 1.1.
    background.PopoutAndDestroy();
    EXPECT_FALSE(holder.Get());
    Play("wait 0.5");
    EXPECT_GT(wash->Alpha(), 0);
    Play("wait 0.6");
    EXPECT_FALSE(wash);
}

TEST_F(ExerciseScreenTest, AStageWithoutItsSphereLeavesTheExercisesWhole) {
    // Neither screen has a sphere to move here, yet each has to run from its first page to its
    // finished event.
    Context& breathing = *Root().InstantiateContext<BareExerciseScreenContext<ExerciseType::Breathing>>();
    Play(
        "until object BreathingExerciseUI \n wait 1 \n tap BreathingExerciseUI/Next \n tap BreathingExerciseUI/Next \n"
        "until text \"own pace\" \n wait 1 \n tap BreathingExerciseUI/Next \n tap BreathingExerciseUI/Next \n"
        "until no-object BreathingExerciseUI");
    EXPECT_EQ(breathing.Resolve<FinishedSpecificExerciseEvent>()->DispatchCount(), 1);

    Context& muscles = *Root().InstantiateContext<BareExerciseScreenContext<ExerciseType::MuscleRelaxation>>();
    Play(
        "until object MuscleRelaxationExerciseUI \n wait 1 \n tap MuscleRelaxationExerciseUI/Next \n"
        "tap MuscleRelaxationExerciseUI/Next \n until text \"That loose feeling\" \n wait 1 \n"
        "tap MuscleRelaxationExerciseUI/Next \n until no-object MuscleRelaxationExerciseUI");
    EXPECT_EQ(muscles.Resolve<FinishedSpecificExerciseEvent>()->DispatchCount(), 1);
}

TEST_F(ExerciseScreenTest, ATypeWithoutAScreenSaysSoAndStopsTheChain) {
    // Replaces the screen's markup with a plain rect that carries no view, so creating the screen
    // has to fail.
    Resources::Provide("Views/UI/Exercise/ImaginationExerciseUI.xml", "<Rect name='Empty'/>");
    // Allowed before the context is created, because entering it sets off the chain that reports
    // the error.
    Play("allow-error \"not a view\"");
    Context& state = *Root().InstantiateContext<ExerciseScreenContext<ExerciseType::Imagination>>();
    Play("wait 8");
    // The missing screen is reported once and its holder stays empty, so no later command of the
    // chain finds a half-made screen.
    EXPECT_EQ(state.Resolve<ExerciseUIMissingEvent>()->DispatchCount(), 1);
    EXPECT_FALSE(state.Resolve<Ref<IExerciseUI>>()->Get());
}

}  // namespace
}  // namespace wf
