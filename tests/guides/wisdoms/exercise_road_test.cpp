/*
 * Plays whole visits to the pigeon and checks that, however they end here, the fog is as before,
 * the exercise ambience is silent and only a completed exercise is logged. SetUp starts from a
 * saved game, lets it settle and keeps the fog that ExpectTheCityBack later compares with. The two
 * scripts belong in order: the second begins with the mood rating at which the first one stops.
 */
#include "engine/core/resources.h"
#include "framework/core/context.h"
#include "gamedata/save/game_state_model.h"
#include "guides/exercises/exercise_status.h"
#include "support/game/game_test.h"
#include "world/audio/audio_view.h"

namespace wf {
namespace {

/// From the pigeon's question, yes, to the check-in before a breathing exercise.
constexpr std::string_view kToTheCheckIn = R"(tap Pigeon/Bird
    until text "slow down"
    wait 1
    tap "Yes"
    include steps/pigeon-next.steps)";

/// The exercise and the check-in after it, up to the pigeon's talk.
constexpr std::string_view kThroughTheExercise = R"(include steps/rate-mood-8.steps
    until text "Slow breathing"
    include steps/exercise-next.steps
    wait 1
    include steps/exercise-next.steps
    until text "own pace"
    wait 1.5
    include steps/exercise-next.steps
    wait 1
    include steps/exercise-next.steps
    include steps/rate-mood-3.steps
    until object WisdomDialogUI/Next)";

/// At the crossroads, by a pigeon that has been met; it offers breathing.
class ExerciseRoadTest : public GameTest {
protected:
    void SetUp() override {
        StartFrom("pigeon-met");
        Play("until state Idle \n wait 2");
        // Drops the logs that the saved game may bring, so that the sizes checked below count this
        // visit alone.
        GameState().ExerciseLogs.clear();
        // Taken after two seconds in Idle and before the pigeon is tapped, so it is the city's own
        // fog.
        cityFog = FogSettings::CurrentSettings();
    }

    static GameStateModel& GameState() { return *Context::Roots().at(0)->Resolve<Ref<GameStateModel>>()->Get(); }

    // Reads the fog at the moment of the call and compares it without a tolerance. Callers
    // therefore wait four seconds after Idle, so that a change still under way can finish.
    void ExpectTheCityBack() {
        const FogSettings fog = FogSettings::CurrentSettings();
        EXPECT_EQ(fog.HasFog, cityFog.HasFog);
        EXPECT_EQ(fog.FogFalloff, cityFog.FogFalloff);
        EXPECT_EQ(fog.fogColor, cityFog.fogColor);
        EXPECT_EQ(fog.fogDensity, cityFog.fogDensity);
        EXPECT_EQ(fog.FogStart, cityFog.FogStart);
        EXPECT_EQ(fog.FogEnd, cityFog.FogEnd);
        EXPECT_FALSE(AudioView::Instance()->IsExerciseAmbiancePlaying());
    }

    FogSettings cityFog;
};

TEST_F(ExerciseRoadTest, AVisitLeavesTheCityAsItWasAndLogsTheExercise) {
    Play(std::string(kToTheCheckIn));
    Play(std::string(kThroughTheExercise));
    EXPECT_EQ(GameState().ExerciseLogs.size(), 1u);
    Play("include steps/pigeon-next.steps \n include steps/pigeon-next.steps \n until state Idle \n wait 4");
    ExpectTheCityBack();
}

TEST_F(ExerciseRoadTest, ClosingTheTalkAfterTheExerciseAlsoEndsItsAmbience) {
    Play(std::string(kToTheCheckIn));
    Play(std::string(kThroughTheExercise));
    // Makes sure that the ambience outlasts the exercise and still plays during the talk. Without
    // this the silence checked after closing would prove nothing.
    EXPECT_TRUE(AudioView::Instance()->IsExerciseAmbiancePlaying());
    Play("tap WisdomDialogUI/Close \n until state Idle \n wait 4");
    ExpectTheCityBack();
    // The exercise was completed before the talk was closed, so closing it must not cost the log.
    EXPECT_EQ(GameState().ExerciseLogs.size(), 1u);
}

TEST_F(ExerciseRoadTest, WithoutItsCheckInTheVisitEndsAndTheCityComesBack) {
    // Replaces the check-in screen with markup that gives none. The error this causes is expected
    // and has to be allowed before the visit starts.
    Resources::Provide("Views/UI/PlayerMoodUI.xml", "<Nothing/>");
    Play("allow-error \"PlayerMoodUI\"");
    Play(std::string(kToTheCheckIn));
    Play("until state Idle \n wait 4");
    ExpectTheCityBack();
    EXPECT_TRUE(GameState().ExerciseLogs.empty());
    // Two check-ins are there without this visit adding any. In the next test the one rating
    // before the exercise makes them three.
    EXPECT_EQ(GameState().PlayerMoodModel.CheckIns.size(), 2u);
}

TEST_F(ExerciseRoadTest, WithoutItsScreenTheVisitEndsAfterTheCheckInAndTheCityComesBack) {
    Resources::Provide("Views/UI/Exercise/BreathingExerciseUI.xml", "<Nothing/>");
    Play("allow-error \"BreathingExerciseUI\"");
    Play(std::string(kToTheCheckIn));
    Play("include steps/rate-mood-8.steps \n until state Idle \n wait 4");
    ExpectTheCityBack();
    EXPECT_TRUE(GameState().ExerciseLogs.empty());
    EXPECT_EQ(GameState().PlayerMoodModel.CheckIns.size(), 3u);
}

}  // namespace
}  // namespace wf
