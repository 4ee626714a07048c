/*
 * Tests the mood check-in from the choice of its question to the saved rating. Plain tests cover
 * how a mood type is chosen from the history and how a check-in is logged. The street fixture
 * opens the dialog through a context of its own, drives it with recorded steps and records the
 * events that end it. The slider tests create single sliders from a template and read the scale's
 * middle, the rounding and the knob's colour.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/slider.h"
#include "framework/helpers/time_helpers.h"
#include "framework/ui/canvas_ui.h"
#include "guides/moods/mood_commands.h"
#include "guides/moods/mood_slider.h"
#include "guides/moods/player_mood_ui.h"
#include "support/game/street_test.h"

namespace wf {
namespace {

using testing::ElementsAre;

MoodCheckInModel CheckIn(CheckInMoment moment, CheckInType type, int mood = 5) {
    return {.Moment = moment, .Type = type, .Mood = mood};
}

// Before an exercise and during loading, the last mood is left out of the draw; after it, the last
// mood is repeated. The fixed seed makes the draws repeatable, and 400 of them are ample to meet
// all six remaining types.
TEST(MoodCheckInType, ANewExerciseNeverAsksAboutTheLastMoodAndTheAfterCheckInRepeatsIt) {
    Random::Seed(3);
    PlayerMoodModel history;
    history.CheckIns = {CheckIn(CheckInMoment::BEFORE_EXERCISE, CheckInType::SAD),
                        CheckIn(CheckInMoment::AFTER_EXERCISE, CheckInType::SAD)};
    std::set<CheckInType> asked;
    for (int i = 0; i < 200; ++i) {
        asked.insert(ChooseCheckInType(CheckInMoment::BEFORE_EXERCISE, history));
        asked.insert(ChooseCheckInType(CheckInMoment::DURING_LOADING, history));
        EXPECT_EQ(ChooseCheckInType(CheckInMoment::AFTER_EXERCISE, history), CheckInType::SAD);
    }
    EXPECT_EQ(asked.size(), 6u);
    EXPECT_FALSE(asked.contains(CheckInType::SAD));

    // The very first check-in, before or after, may ask about any of the seven.
    const PlayerMoodModel empty;
    std::set<CheckInType> first, firstAfter;
    for (int i = 0; i < 200; ++i) {
        // With an empty history there is nothing to exclude or to repeat, so both moments draw
        // from all seven types.
        first.insert(ChooseCheckInType(CheckInMoment::BEFORE_EXERCISE, empty));
        firstAfter.insert(ChooseCheckInType(CheckInMoment::AFTER_EXERCISE, empty));
    }
    EXPECT_EQ(first.size(), 7u);
    EXPECT_EQ(firstAfter.size(), 7u);
}

TEST(MoodCheckInType, ACheckInIsLoggedWithItsDay) {
    MoodCheckInModel checkIn = CheckIn(CheckInMoment::AFTER_EXERCISE, CheckInType::HOPEFUL, 7);
    checkIn.Date = 1798502400;  // Tuesday 29 December 2026, midnight.
    EXPECT_EQ(checkIn.ToString(), "Mood AFTER_EXERCISE HOPEFUL 7 Tuesday, 29 December 2026");
}

/// The check-in in a bare street, opened by a state of the test's own.
class MoodCheckInTest : public StreetTest, public Owner {
public:
    MoodCheckInTest() {
        BuildStreet();
        Play("until state Idle");
        // Listens before any check-in is opened, so no confirmation or failure can be missed. The
        // vectors keep the order of the events as well as their number.
        Root().Resolve<PlayerMoodCheckInDoneEvent>()->AddListener(
            this, [this](const PlayerMoodCheckIn& checkIn) { confirmed.push_back(checkIn.Moment); });
        Root().Resolve<PlayerMoodCheckInUnavailableEvent>()->AddListener(
            this, [this](CheckInMoment moment) { unavailable.push_back(moment); });
    }

    /// Asks before and, once that is confirmed, after; the after check-in's own confirmation opens nothing.
    class CheckInContext : public Context {
        void SetBindings() override {
            Context::SetBindings();
            // Entering the context asks the first question. Each confirmation then runs the second
            // chain, whose abort lets just the BEFORE_EXERCISE one through; without it, confirming
            // the after check-in would open yet another.
            On<EnterContextSignal>().Do<InstantiatePlayerMoodCheckInCommand>(CheckInMoment::BEFORE_EXERCISE);
            On<PlayerMoodCheckInDoneEvent>()
                .Do<AbortIfCheckInTypeIsNotCommand>(CheckInMoment::BEFORE_EXERCISE)
                .Do<InstantiatePlayerMoodCheckInCommand>(CheckInMoment::AFTER_EXERCISE);
        }
    };

    std::vector<CheckInMoment> confirmed;
    std::vector<CheckInMoment> unavailable;
};

TEST_F(MoodCheckInTest, ABeforeAndAnAfterRatingAreStoredAndSavedWithTheLocalDayAndThePlayTime) {
    // POSIX counts zones westwards, so JST-9 lies nine hours ahead of UTC. It is set before the
    // check-ins, whose stored dates depend on it.
    setenv("TZ", "JST-9", 1);
    Root().InstantiateContext<CheckInContext>();
    // The confirm button wakes only once the slider has been touched, even to keep its first value.
    Play("until object PlayerMoodUI/Confirm \n wait 1 \n tap 0.5 0.395 \n wait 2");
    EXPECT_TRUE(confirmed.empty());
    Play("include steps/rate-mood-8.steps");
    ASSERT_THAT(confirmed, ElementsAre(CheckInMoment::BEFORE_EXERCISE));

    // The English words are the moods' names, so the question shows which mood was stored.
    const PlayerMoodModel& history = GameState().PlayerMoodModel;
    ASSERT_EQ(history.CheckIns.size(), 1u);
    // Cuts the prefix off the word's key, so that "player-mood-sad" would leave "sad" for the
    // question awaited next.
    std::string word = MoodWordKey(history.CheckIns[0].Type).substr(std::string("player-mood-").size());
    Play("until text \"How " + word + " do you feel\" \n include steps/rate-mood-3.steps");
    ASSERT_THAT(confirmed, ElementsAre(CheckInMoment::BEFORE_EXERCISE, CheckInMoment::AFTER_EXERCISE));
    unsetenv("TZ");

    ASSERT_EQ(history.CheckIns.size(), 2u);
    const MoodCheckInModel &before = history.CheckIns[0], &after = history.CheckIns[1];
    EXPECT_EQ(before.Mood, 8);
    EXPECT_EQ(after.Mood, 3);
    EXPECT_EQ(after.Type, before.Type);
    EXPECT_EQ(after.Moment, CheckInMoment::AFTER_EXERCISE);
    // The rating fell from 8 to 3. For HOPEFUL that is a loss of 5; for the other moods a lower
    // rating is better, so the sign is turned and it counts as a gain of 5.
    EXPECT_EQ(history.GetLastExerciseMoodChange(), before.Type == CheckInType::HOPEFUL ? -5 : 5);
    // Nine hours east of Greenwich, stored as the local clock reads.
    EXPECT_NEAR(after.Date - DateTimeHelper::ToUnixTime(Clock::UtcNow()), 9 * 3600, 60);
    // The waits at the start of the test alone amount to 3 seconds of play.
    EXPECT_GE(after.GameTime, 3);
    EXPECT_EQ(after.GameTime, GameState().secondsPlayed);
    // Each confirmation is saved before the state goes on.
    const std::string save = Files::Read(DataFolder() / "GameSaves/_guest__GameSave.xml").value_or("");
    EXPECT_THAT(save, testing::HasSubstr("<Moment>AFTER_EXERCISE</Moment>"));
    Play("expect no-object PlayerMoodUI");
}

// The replaced template has the right name but lacks the view component. The failure must be
// reported as unavailable for the moment asked about, with nothing stored, nothing confirmed and
// no object left behind.
TEST_F(MoodCheckInTest, ATemplateWithoutTheCheckInSaysSoInsteadOfLeavingTheStateWaiting) {
    Resources::Provide("Views/UI/PlayerMoodUI.xml", "<Rect name='PlayerMoodUI'/>");
    Play("allow-error \"is not a view\"");
    Root().InstantiateContext<CheckInContext>();
    Play("wait 1 \n expect no-object PlayerMoodUI");
    EXPECT_THAT(unavailable, ElementsAre(CheckInMoment::BEFORE_EXERCISE));
    EXPECT_TRUE(GameState().PlayerMoodModel.CheckIns.empty());
}

/// A slider with its knob, from `low` to `high`, at `value`.
MoodSlider& MakeSlider(Context& root, float low, float high, float value) {
    // Provided anew on each call under the same name, so every slider is made with its own range
    // and value. The new object lives in the UI layer, and the caller gets a reference to its
    // component.
    Resources::Provide("Slider.xml", fmt::format(R"(<Rect name='Slider' size='800 140'>
        <Slider minValue='{}' maxValue='{}' value='{}' handle='#Knob'/><UIPointerCallbacks/>
        <MoodSlider slider='#.' pointerDown='#.' knobImage='#Knob' negativeMoodColor='#ff0000' neutralMoodColor='#00ff00'
                    positiveMoodColor='#0000ff'/>
        <Rect name='Knob' size='100'><Image/></Rect></Rect>)",
                                                 low, high, value));
    return *Instantiate("Slider", root.Resolve<Ref<ICanvasUI>>()->Live()->GetLayer(CanvasLayer::UI))
                ->GetComponent<MoodSlider>();
}

TEST_F(MoodCheckInTest, TheScaleHasItsMiddleAndItsRoundingHalfToEven) {
    struct Case {
        float low, high, value;
        int center, mood;
    };
    // The expected middles fit half the number of steps, rounded half to even: 0 to 10 has 11
    // steps, and 5.5 gives 6; 1 to 5 has 5, and 2.5 gives 2. Ratings round likewise, so 6.5 gives
    // 6 but 7.5 gives 8.
    for (const Case& c : {Case{0, 10, 5.5f, 6, 6}, Case{1, 10, 6.5f, 5, 6}, Case{1, 10, 7.5f, 5, 8},
                          Case{1, 5, 2.49f, 2, 2}, Case{0, 3, 0.5f, 2, 0}}) {
        const MoodSlider& slider = MakeSlider(Root(), c.low, c.high, c.value);
        EXPECT_EQ(slider.Center(), c.center) << c.low << ".." << c.high;
        EXPECT_EQ(slider.Mood(), c.mood) << c.value;
    }
}

TEST_F(MoodCheckInTest, TheKnobTurnsToTheBadEndsColourOnlyWhereAHighRatingIsBad) {
    const Color negative{1, 0, 0, 1}, neutral{0, 1, 0, 1}, positive{0, 0, 1, 1};
    MoodSlider& high = MakeSlider(Root(), 1, 10, 10);
    // A new slider takes its high end as the bad one. Clearing the flag changes the colour of this
    // slider at once, while the ones made below still have the default, so their low end is the
    // good one.
    EXPECT_EQ(high.KnobColor(), negative);
    high.HighIsNegative = false;
    EXPECT_EQ(high.KnobColor(), positive);
    EXPECT_EQ(MakeSlider(Root(), 1, 10, 1).KnobColor(), positive);
    EXPECT_EQ(MakeSlider(Root(), 1, 10, 5).KnobColor(), neutral);
    // Halfway from the middle to the top, blended halfway.
    const Color between = MakeSlider(Root(), 0, 10, 8).KnobColor();
    EXPECT_NEAR(between.r, 0.5f, 1e-4f);
    EXPECT_NEAR(between.g, 0.5f, 1e-4f);
}

}  // namespace
}  // namespace wf
