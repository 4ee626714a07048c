/*
 * Covers the pigeon's wisdom talk from its rules to its figure. Plain calls check how the logs
 * decide the exercise type and the number of a talk. PigeonTalkTest drives the dialog command by
 * hand: the command leaves the next key in the shared DialogStatus, and Finish logs that key
 * before it runs the command again. PigeonViewTest puts a real WisdomView in a street to see when
 * it appears, is reported and puffs up, and which areas it belongs to.
 */
#include <gmock/gmock.h>

#include "engine/core/resources.h"
#include "engine/scene/scene_object.h"
#include "framework/core/context_commands.h"
#include "framework/helpers/object_id.h"
#include "framework/helpers/renderer_visibility.h"
#include "gamedata/records/dialog_logs.h"
#include "gamedata/signals/xp_signals.h"
#include "guides/dialog/dialog_signals.h"
#include "guides/dialog/dialog_status.h"
#include "guides/exercises/exercise_status.h"
#include "guides/wisdoms/exercise_run_commands.h"
#include "guides/wisdoms/wisdom.h"
#include "guides/wisdoms/wisdom_dialog_keys.h"
#include "guides/wisdoms/wisdom_view.h"
#include "guides/wisdoms/wisdom_visual.h"
#include "support/game/street_test.h"
#include "world/areas/area.h"

namespace wf {
namespace {

using testing::ElementsAre;

// Takes pairs of type and mood change. The type is a plain number, which lets a case hold values
// outside the enum, such as 7 and -1.
std::vector<ExerciseLog> Logs(std::initializer_list<std::pair<int, int>> typesAndChanges) {
    std::vector<ExerciseLog> logs;
    for (const auto& [type, change] : typesAndChanges) logs.push_back({.Type = type, .MoodChange = change});
    return logs;
}

// Types 0, 1 and 2 are Breathing, MuscleRelaxation and Imagination. A type never done comes first,
// in that order and whatever the others achieved. Next comes one whose count is three behind,
// while two behind is not enough. After that the highest sum of mood changes wins, and equal sums
// go to the earlier type. The sums may be negative: of -3, -1 and -2 the -1 wins.
TEST(ExerciseTypeChoice, FirstTheNewThenTheOneBehindThenTheOneThatHelpedMost) {
    using enum ExerciseType;
    const struct {
        std::vector<ExerciseLog> logs;
        ExerciseType chosen;
    } cases[] = {
        {{}, Breathing},
        {Logs({{0, 4}}), MuscleRelaxation},
        {Logs({{0, 4}, {1, -2}}), Imagination},
        {Logs({{1, 0}, {0, 0}}), Imagination},
        // Counts 4, 1, 4: the second is three behind.
        {Logs({{0, 9}, {0, 9}, {0, 9}, {0, 9}, {1, 0}, {2, 9}, {2, 9}, {2, 9}, {2, 9}}), MuscleRelaxation},
        // Counts 3, 1, 2 leave none behind: the sums 3, 2, 4 decide.
        {Logs({{0, 1}, {0, 1}, {0, 1}, {1, 2}, {2, 2}, {2, 2}}), Imagination},
        {Logs({{0, 0}, {1, 0}, {2, 0}}), Breathing},
        {Logs({{0, -3}, {1, -1}, {2, -2}}), MuscleRelaxation},
        // A log of no known type counts for nothing.
        {Logs({{0, 1}, {1, 1}, {7, 1}, {-1, 1}}), Imagination},
    };
    for (const auto& [logs, chosen] : cases) EXPECT_EQ(ChooseExerciseType(logs), chosen) << logs.size();
}

TEST(ExerciseTypeChoice, ATalkIsNumberedByTheDistinctTalksFinishedUpToThree) {
    // One talk after an exercise is finished, so the next of that kind is number 1, while the kind
    // before an exercise still starts at 0. The wisdom's own dialog counts for neither.
    std::vector<DialogLog> logs{{.DialogKey = "pigeon-after-exercise-0"}, {.DialogKey = "wisdom-rest"}};
    EXPECT_EQ(WisdomDialogKeys::Numbered(WisdomDialogKeys::BEFORE_EXERCISE, logs), "pigeon-before-exercise-0");
    EXPECT_EQ(WisdomDialogKeys::Numbered(WisdomDialogKeys::AFTER_EXERCISE, logs), "pigeon-after-exercise-1");
    // Four different talks, 0 to 3, are now finished, but the number stops at 3, so the last talk
    // is the one repeated from then on.
    for (int i = 0; i < 4; ++i) logs.push_back({.DialogKey = "pigeon-before-exercise-" + std::to_string(i)});
    EXPECT_EQ(WisdomDialogKeys::Numbered(WisdomDialogKeys::BEFORE_EXERCISE, logs), "pigeon-before-exercise-3");
}

// A pigeon without a figure, present in every area whatever it is asked. Its availability is a
// plain flag that a test can clear, and it counts how often the talk opens it.
class Pigeon : public View, public IWisdom {
public:
    bool IsInArea(const IArea*) const override { return true; }
    const std::string& WisdomKey() const override { return key; }
    bool ExerciseAvailable() const override { return available; }
    void SetExerciseAvailable(bool value) override { available = value; }
    void Open() override { ++opened; }
    void Close() override {}
    void GrabAttention() override {}
    void SetDiscovered() override {}
    void FlyUp() override {}
    void FlyDown() override {}
    void TurnToCamera() override {}
    Ptr<SceneObject> GetLookAtLocation() const override { return &Object(); }

    std::string key = "wisdom-rest";
    bool available = true;
    int opened = 0;
};

// Runs whichever command a context ties to it: the next step of the talk in TalkContext, the
// writing of the exercise log in LogContext.
class TalkSignal : public Signal<> {};

/// The pigeon's talk moved on by hand, as its dialog state does after each finished dialog.
class TalkContext : public Context {
    // The done and cancel events are bound so that the command can raise them and the tests can
    // count them. Only the end of the wisdom has a command behind it, the one that records the
    // discovery.
    void SetBindings() override {
        Context::SetBindings();
        Bind<ExerciseStatus>();
        Bind<TalkSignal>();
        Bind<DialogNextEvent>();
        Bind<DialogCanceledEvent>();
        Bind<WisdomDialogDoneEvent>();
        Bind<BeforeExerciseDialogDoneEvent>();
        Bind<AfterExerciseDialogDoneEvent>();
        On<TalkSignal>().Do<SetDialogStatusToExerciseDialogCommand>();
        On<WisdomDialogDoneEvent>().Do<MarkExerciseWisdomAsDiscoveredCommand>();
    }
};

class PigeonTalkTest : public StreetTest, public Owner {
public:
    PigeonTalkTest() {
        BuildStreet();
        Play("until state Idle");
        talk = Root().InstantiateContext<TalkContext>();
        pigeon = &Root().InstantiateView<Pigeon>();
        // The talk has an ExerciseStatus of its own, whereas the DialogStatus is the root's, which
        // is why the two accessors below resolve from different contexts.
        talk->Resolve<ExerciseStatus>()->wisdom = pigeon;
        // An empty key is the start of a visit: Finish then has nothing to log, and the command
        // chooses the opening dialog.
        status().DialogKey.clear();
        // Adds up all XP given, so that a reward paid twice would show. The parameter hides the
        // field of the same name, hence the explicit this.
        Root().Resolve<IncreaseXPEvent>()->AddListener(this, [this](int xp, XPReason) { this->xp += xp; });
    }

    DialogStatus& status() { return *Root().Resolve<DialogStatus>(); }
    ExerciseStatus& exercise() { return *talk->Resolve<ExerciseStatus>(); }
    template <class T>
    int Count() {
        // The count runs on from the making of the context, so the numbers expected within a test
        // are totals and not steps.
        return talk->Resolve<T>()->DispatchCount();
    }

    /// Runs the command once, as after the dialog on screen has been finished and logged; returns the next key.
    std::string Finish(bool logIt = true) {
        // Logging comes before the dispatch because the command chooses by the finished dialogs:
        // without the greeting in the log, for instance, the question would not follow it.
        if (logIt && !status().DialogKey.empty()) GameState().CountCompletedDialog(status().DialogKey);
        talk->Resolve<TalkSignal>()->Dispatch();
        return status().DialogKey;
    }
    std::string Answer(bool yes) {
        // The answer has to be in place before the command runs, as it decides between the
        // exercise and the refusal. The question itself is not logged here.
        status().OptionAnswer = yes;
        return Finish(false);
    }

    std::shared_ptr<Context> talk;
    Pigeon* pigeon = nullptr;
    int xp = 0;
};

TEST_F(PigeonTalkTest, AFirstVisitGreetsAsksTalksAroundTheExerciseAndGivesTheWisdomOnce) {
    EXPECT_EQ(Finish(), "pigeon-first-time");
    // Choosing the opening dialog raises no DialogNextEvent. The question and the talk before the
    // exercise raise one each, which makes the 2 below.
    EXPECT_EQ(Count<DialogNextEvent>(), 0);
    EXPECT_EQ(Finish(), "pigeon-question");
    EXPECT_EQ(Answer(true), "pigeon-before-exercise-0");
    EXPECT_EQ(status().CurrentSentence, -1);
    EXPECT_EQ(Count<DialogNextEvent>(), 2);

    // Finishing this talk keeps its key and raises its done event instead of moving on, since the
    // exercise comes in between.
    EXPECT_EQ(Finish(), "pigeon-before-exercise-0");
    EXPECT_EQ(Count<BeforeExerciseDialogDoneEvent>(), 1);

    // The dialog state comes back after the exercise with the key it left.
    exercise().CompletedExercise = true;
    // The talk was already logged on the way to the exercise, so it is not logged again. With the
    // key unchanged, CompletedExercise is what makes the command go on to the talk after the
    // exercise.
    EXPECT_EQ(Finish(false), "pigeon-after-exercise-0");
    // Still 2: coming back from the exercise raises no DialogNextEvent, just as the opening dialog
    // did not.
    EXPECT_EQ(Count<DialogNextEvent>(), 2);
    EXPECT_EQ(Finish(), "wisdom-rest");
    EXPECT_EQ(Count<AfterExerciseDialogDoneEvent>(), 1);
    EXPECT_EQ(pigeon->opened, 1);

    Finish();
    EXPECT_EQ(Count<WisdomDialogDoneEvent>(), 1);
    EXPECT_THAT(GameState().DiscoveredWisdomKeys, ElementsAre("wisdom-rest"));
    // The sum must be exactly one reward, so neither the exercise nor the talks around it give XP
    // here.
    EXPECT_EQ(xp, XPModel::XP_FOR_WISDOM_FOUND);
}

TEST_F(PigeonTalkTest, ANoStillGivesTheWisdomButAKnownWisdomEarnsNothing) {
    GameState().CountCompletedDialog("pigeon-first-time");
    // The wisdom is known beforehand, so its dialog still runs to the done event but must bring no
    // XP.
    GameState().DiscoveredWisdomKeys = {"wisdom-rest"};
    EXPECT_EQ(Finish(false), "pigeon-question");
    EXPECT_EQ(Answer(false), "pigeon-answer-no");
    EXPECT_EQ(Finish(), "wisdom-rest");
    EXPECT_EQ(pigeon->opened, 1);
    Finish();
    EXPECT_EQ(Count<WisdomDialogDoneEvent>(), 1);
    EXPECT_EQ(xp, 0);
    // No exercise was done, so the pigeon keeps it on offer for another visit.
    EXPECT_TRUE(pigeon->available);
}

TEST_F(PigeonTalkTest, APigeonThatHasGivenItsExerciseOnlySaysComeBackLater) {
    // The greeting has not been logged either, so this also shows that a missing exercise takes
    // precedence over a first meeting.
    pigeon->available = false;
    EXPECT_EQ(Finish(), "pigeon-come-back-later");
    Finish();
    EXPECT_EQ(Count<DialogCanceledEvent>(), 1);
    EXPECT_EQ(pigeon->opened, 0);
}

TEST_F(PigeonTalkTest, WithoutItsPigeonTheTalkEnds) {
    // An empty handle is what the talk has when its pigeon is gone. The command must cancel and
    // leave the key empty rather than choose a dialog.
    exercise().wisdom = {};
    Finish();
    EXPECT_EQ(Count<DialogCanceledEvent>(), 1);
    EXPECT_EQ(status().DialogKey, "");
}

TEST_F(PigeonTalkTest, ASkippedExerciseLeavesNoLogAndACompletedOneItsMoodChange) {
    class LogContext : public Context {
        void SetBindings() override {
            Context::SetBindings();
            Bind<ExerciseStatus>();
            Bind<TalkSignal>();
            On<TalkSignal>().Do<AddExerciseToExerciseLogsInGameStateCommand>();
        }
    };
    // This context has its own ExerciseStatus, separate from that of the talk, so the run is
    // described entirely by the fields set here.
    const auto logging = Root().InstantiateContext<LogContext>();
    ExerciseStatus& run = *logging->Resolve<ExerciseStatus>();
    run.Type = ExerciseType::MuscleRelaxation;
    run.SkippedExercise = true;
    logging->Resolve<TalkSignal>()->Dispatch();
    EXPECT_THAT(GameState().ExerciseLogs, testing::IsEmpty());

    // The change is the mood after the exercise minus the mood before it: 3 - 8 = -5, a negative
    // number when the mood has dropped.
    GameState().PlayerMoodModel.CheckIns = {
        {.Moment = CheckInMoment::BEFORE_EXERCISE, .Type = CheckInType::HOPEFUL, .Mood = 8},
        {.Moment = CheckInMoment::AFTER_EXERCISE, .Type = CheckInType::HOPEFUL, .Mood = 3}};
    run.SkippedExercise = false;
    logging->Resolve<TalkSignal>()->Dispatch();
    ASSERT_EQ(GameState().ExerciseLogs.size(), 1u);
    // The log stores the type as a number, and 1 is MuscleRelaxation.
    EXPECT_EQ(GameState().ExerciseLogs[0].Type, 1);
    EXPECT_EQ(GameState().ExerciseLogs[0].MoodChange, -5);
    EXPECT_GT(GameState().ExerciseLogs[0].Date, 0);
}

/// A pigeon in the first area of a bare street, in the camera's view, made after the street has loaded.
class PigeonViewTest : public StreetTest, public Owner {
public:
    PigeonViewTest() {
        BuildStreet();
        Resources::Provide("TestPigeon.xml", R"(<Object position='0.5 3 0'>
            <WisdomView parentAreaViewReference='start' wisdomKey='wisdom-rest'/></Object>)");
        // No pigeon is made here, because a pigeon looks at the visited blocks when it is made and
        // each test has to set them first.
        Play("until state Idle");
        // Met before, so that a sighting only makes it coo.
        GameState().CountCompletedDialog("pigeon-first-time");
        Root().Resolve<WisdomEnteredViewEvent>()->AddListener(this, [this](Handle<IWisdom>) { ++sightings; });
    }

    WisdomView& MakePigeon() {
        return *InstantiateViewPrefab(Root(), "TestPigeon")->GetGameObject().GetComponent<WisdomView>();
    }
    int Registered() { return Root().Resolve<Refs<IWisdom>>()->Count(); }

    int sightings = 0;
};

TEST_F(PigeonViewTest, APigeonAppearsOnlyOnceTheParkHasBeenVisited) {
    // The block's key is matched with its case, so "Park" does not count as a visit to "park".
    GameState().VisitedBlocks = {"central", "Park"};
    const WisdomView& early = MakePigeon();
    // A pigeon in view is reported after about one second, so three are enough for a wrong
    // sighting to show up.
    Play("wait 3");
    EXPECT_EQ(early.Visual(), nullptr);
    EXPECT_EQ(Registered(), 0);
    EXPECT_EQ(sightings, 0);

    GameState().VisitedBlocks.push_back("park");
    const WisdomView& pigeon = MakePigeon();
    EXPECT_NE(pigeon.Visual(), nullptr);
    EXPECT_EQ(Registered(), 1);
    // The one made before the visit stays away for the life of its scene.
    EXPECT_EQ(early.Visual(), nullptr);
}

TEST_F(PigeonViewTest, ItIsReportedOnceForEachTimeItComesIntoView) {
    GameState().VisitedBlocks.push_back("park");
    WisdomView& pigeon = MakePigeon();
    // The report comes between 0.9 and 1.1 seconds after the pigeon is made in view. Staying in
    // view for ten seconds more must not repeat it.
    Play("wait 0.9");
    EXPECT_EQ(sightings, 0);
    Play("wait 0.2");
    EXPECT_EQ(sightings, 1);
    Play("wait 10");
    EXPECT_EQ(sightings, 1);

    // Far behind the camera the pigeon is out of view, which makes its return a new sighting. Each
    // side gets two seconds, more than the second or so that a report needs.
    pigeon.Object().SetPosition(Vec3(0, 3, -100));
    Play("wait 2");
    pigeon.Object().SetPosition(Vec3(0.5f, 3, 0));
    Play("wait 2");
    EXPECT_EQ(sightings, 2);
}

TEST_F(PigeonViewTest, ItCoosOnlyWhileSeenAndOnceInNinetySecondsOfRealTime) {
    GameState().VisitedBlocks.push_back("park");
    // Behind the camera, where no sighting makes it coo by itself.
    WisdomView& pigeon = MakePigeon();
    pigeon.Object().SetPosition(Vec3(0, 3, -100));
    SceneObject& figure = pigeon.Visual()->Object();
    // Asks for attention and looks at the figure 1.4 seconds later, when a puffed-up one is taller
    // than 1.1. The two seconds after that let it settle, so each call takes 3.4 seconds and
    // starts from rest.
    const auto puffsUp = [&] {
        pigeon.GrabAttention();
        Play("wait 1.4");
        const bool puffed = figure.LocalScale().y > 1.1f;
        Play("wait 2");
        return puffed;
    };
    // Refused because the pigeon is not seen. A refusal must not start the ninety seconds, or the
    // call after the sighting would fail too.
    EXPECT_FALSE(puffsUp());
    // As if a camera had caught sight of it.
    pigeon.Visual()->Visibility->OnBecameVisible();
    EXPECT_TRUE(puffsUp());
    EXPECT_FALSE(puffsUp());
    // With the seconds waited above, 80 more stay short of 90, and 10 more pass them.
    Play("clock 80");
    // Two calls of 3.4 seconds and the 80 make the last coo about 86.8 seconds old, just short of
    // 90. After this call and 10 more it is about 100.2 seconds old.
    EXPECT_FALSE(puffsUp());
    Play("clock 10");
    EXPECT_TRUE(puffsUp());
}

TEST_F(PigeonViewTest, APigeonWithASecondAreaBelongsToBoth) {
    Resources::Provide("TwoAreaPigeon.xml", R"(<Object><WisdomView parentAreaViewReference='start'
        hasSecondParentArea='true' secondaryParentAreaViewReference='next'/></Object>)");
    // Names a second area but leaves out hasSecondParentArea, so the reference alone must have no
    // effect.
    Resources::Provide("OneAreaPigeon.xml", R"(<Object><WisdomView parentAreaViewReference='start'
        secondaryParentAreaViewReference='next'/></Object>)");
    const IArea* start = ObjectId::Find("start")->GetComponent<IArea>().Get();
    const IArea* next = ObjectId::Find("next")->GetComponent<IArea>().Get();
    // Each call makes a new pigeon. The return type is written out because the lambda would
    // otherwise deduce a value instead of a reference.
    const auto pigeon = [](const std::string& name) -> const IWisdom& {
        return *InstantiateViewPrefab(Root(), name)->GetGameObject().GetComponent<WisdomView>();
    };
    EXPECT_TRUE(pigeon("TwoAreaPigeon").IsInArea(start));
    EXPECT_TRUE(pigeon("TwoAreaPigeon").IsInArea(next));
    EXPECT_TRUE(pigeon("OneAreaPigeon").IsInArea(start));
    EXPECT_FALSE(pigeon("OneAreaPigeon").IsInArea(next));
    // A pigeon with one area must not take null for its absent second one.
    EXPECT_FALSE(pigeon("OneAreaPigeon").IsInArea(nullptr));
}

}  // namespace
}  // namespace wf
