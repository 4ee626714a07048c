/*
 * Tests the player of step scripts on a small scene of its own: how steps find their targets, how
 * they fail, and how gestures, focus, signals and quitting reach the game. A witness component in
 * the scene appends what it sees to a notes file, and the tests compare that file with the
 * expected words in order. As the file lives in the data folder, it can still be read after the
 * game has quit or started again.
 */
#include "play/script_player.h"

#include <csignal>

#include "app/game.h"
#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "engine/core/resources.h"
#include "engine/input/gestures.h"
#include "engine/platform/host_error.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "play/script.h"
#include "support/game/game_test.h"

namespace wf {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

/// Writes what happens to it to the data folder, which outlasts the game.
class PlayWitness : public Component {
public:
    void OnApplicationFocus(bool hasFocus) override { Note(hasFocus ? "focus" : "unfocus"); }
    void OnApplicationPause(bool isPaused) override { Note(isPaused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Note("quit"); }

private:
    void Awake() override {
        // Collected once, on waking: a button added to the scene later would not be noted.
        for (Button* button : Object().GetComponentsInChildren<Button>()) {
            button->Clicked.AddListener(this, [button] { Note(button->Object().Name()); });
        }
        // A tap that hits no object is noted as "sky", so a miss can be told from no tap at all.
        Gestures::Events().SimpleTap.AddListener(
            this, [](const Gesture& tap) { Note(tap.PickedObject ? tap.PickedObject->Name() : "sky"); });
    }

    static void Note(const std::string& what) {
        const Path file = Files::DataFolder() / "notes";
        // The whole file is read and written anew for each note, starting from empty text when
        // there is none yet. A true result from WriteAtomically means failure.
        ASSERT_FALSE(Files::WriteAtomically(file, Files::Read(file).value_or("") + what + ' '));
    }
};
WF_COMPONENT(PlayWitness);

// Each oddity serves a test. Covered has the same place as Card, which comes later and lies over
// it. Behind is at z -20, behind the camera at -10. Crate has no collider itself, only its child
// Lid, so a tap on Crate is noted as Lid.
constexpr const char* kScene = R"(<Scene><Object name="Yard"><PlayWitness/>
  <Object name="Camera" tag="MainCamera" position="0 0 -10"><Camera clear="Color" background="#0000ff"/></Object>
  <Object name="Crate" position="0 -2 0"><Object name="Lid"><BoxCollider/></Object></Object>
  <Object name="Behind" position="0 0 -20"><BoxCollider/></Object>
  <Rect name="Canvas"><Canvas/>
    <Rect name="Covered" position="0 700" size="200 100"><Image/><Button/></Rect>
    <Rect name="Card" position="0 700" size="1080 520"><Image color="#ff0000"/>
      <Rect name="Title" position="0 180" size="900 100"><Text text="Shall we go on?"/></Rect>
      <Rect name="Yes" position="-250 -150" size="300 120"><Image/><Button/>
        <Rect name="Label" size="300 120"><Text text="go on"/></Rect>
      </Rect>
    </Rect>
  </Rect>
</Object></Scene>)";

class ScriptPlayerTest : public GameTest {
protected:
    ScriptPlayerTest() : GameTest({.Width = 180, .Height = 320, .FirstScene = "Yard"}) { ProvideScene(); }

    // Called again before another game is started, since the new game needs the scene too.
    static void ProvideScene() { Resources::Provide("Scenes/Yard.xml", kScene); }
    std::string Notes() { return Files::Read(DataFolder() / "notes").value_or(""); }
    void ExpectFailure(const std::string& script, const std::string& message) {
        EXPECT_THAT([&] { Play(script); }, ThrowsMessage<ScriptError>(HasSubstr(message))) << script;
    }
};

TEST_F(ScriptPlayerTest, TapsFindTheirTargetsOnScreen) {
    // A path such as Card/Label may skip levels: Label is inside Yes, which is inside Card.
    // Tapping the text "go on" presses the button that holds it, hence the second Yes in the
    // notes.
    Play(R"(until text "we go"   # part of a text
            expect no-text "stop"
            expect object Card/Label
            expect no-object Crate/Label
            tap Yes
            tap "go on"
            tap Crate
            tap 0.5 0.05)");
    EXPECT_EQ(Notes(), "Yes Yes Lid sky ");
}

TEST_F(ScriptPlayerTest, AFailedStepSaysWhereAndWhy) {
    // The touch point in the second case is a share of the screen, counted from the lower left. On
    // a canvas of 1080 by 1920, Yes is centred 250 left of the middle and 700 - 150 = 550 above
    // it: 290 / 1080 = 0.269 and 1510 / 1920 = 0.786. The case that quits stands last, as no step
    // can run after it.
    for (const auto& [script, message] :
         {std::pair{"wait 0.1\nexpect text \"stop\"", ":2: expect text \"stop\": that is not so"},
          {"expect no-text \"go on\"", "touch 0.269 0.786  Yes \"go on\""},
          {"expect object Crate/Label", "not so"},
          {"expect no-object Yes/Label", "not so"},
          {"until state Nowhere", "after 120 s"},
          {"tap Nothing", "no such object"},
          {"tap Covered", "covered"},
          {"tap Behind", "off screen"},
          {"type \"a\"", "no text field"},
          {"dance", "unknown step 'dance'"},
          {"wait soon", "expected seconds"},
          {"wait 1 2", "unexpected '2'"},
          {"tap 360 640", "from 0 to 1"},
          {"type \"open", "closing quote"},
          {"key home", "expected back, enter"},
          {"include nowhere.steps", "cannot read"},
          {"quit\nshow", "the game has quit"}}) {
        ExpectFailure(script, message);
    }
}

TEST_F(ScriptPlayerTest, AnErrorInTheLogFailsTheScriptUnlessItWasAnnounced) {
    // The permission outlasts this call to Play and covers an error that contains the word.
    Play("allow-error \"spilt\"");
    Log::Error("The paint is spilt");
    Play("wait 0.1");
    Log::Error("The wall fell");
    ExpectFailure("wait 0.1", "error in the log: The wall fell");
}

TEST_F(ScriptPlayerTest, PinchesAndTwistsAddUpToWhatWasAsked) {
    Owner listener;
    float pinched = 0, twisted = 0;
    Gestures::Events().Pinch.AddListener(&listener, [&](const Gesture& step) { pinched += step.PinchDelta; });
    Gestures::Events().Twist.AddListener(&listener, [&](const Gesture& step) { twisted += step.TwistAngle; });
    Play("pinch 0.5\npinch -0.2\ntwist -400");
    // A pinch is given in screen widths: 0.5 - 0.2 = 0.3 of 180 pixels is 54. The twist of -400
    // goes past a full turn and must not be wrapped.
    EXPECT_NEAR(pinched, 0.3f * 180, 0.01f);
    EXPECT_NEAR(twisted, -400, 0.01f);
}

TEST_F(ScriptPlayerTest, AShotIsUpright) {
    Play("until object Card");
    const Picture screen = Player().Screenshot();
    // Rows count from the bottom, so row 310 of 320 lies in the red card and row 10 shows the
    // camera's blue. Column 2 keeps clear of the title's text.
    EXPECT_EQ(screen.At(2, 310), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(screen.At(2, 10), (Pixel{0, 0, 255, 255}));
}

TEST_F(ScriptPlayerTest, WhileThePlayerIsAwayOnlyRealTimePasses) {
    Play("until object Card\nfocus gained\nfocus lost\nfocus lost");
    const double gameTime = Time::Now(), realTime = Time::RealTime();
    Play("wait 2\nclock 60");
    EXPECT_EQ(Time::Now(), gameTime);
    // The 2 seconds waited and the 60 the clock was moved both count.
    EXPECT_NEAR(Time::RealTime() - realTime, 62, 0.1);
    Play("focus gained");
    // Gaining focus while having it, or losing it twice, leaves no note. Coming back undoes the
    // two steps in reverse order.
    EXPECT_EQ(Notes(), "unfocus pause resume focus ");
}

TEST_F(ScriptPlayerTest, ASignalQuitsInOrderAndTheGameCanStartAgain) {
    Play("until object Card");
    // The game must be running by now: without its handler, the signal would end the test process.
    std::raise(SIGTERM);
    Play("wait 1");
    EXPECT_TRUE(Player().HasQuit());
    EXPECT_EQ(Notes(), "unfocus pause quit ");

    ProvideScene();
    Player().Restart();
    Play("tap Yes");
    // Only the end is compared, as the file still holds the notes of the first run.
    EXPECT_THAT(Notes(), testing::EndsWith("Yes "));
}

TEST_F(ScriptPlayerTest, ADataFolderThatIsTakenOrUnwritableIsRefusedInThePlayersLanguage) {
    Play("tap Yes");
    const auto refusal = [](const GameOptions& options) {
        try {
            Game game(options);
        } catch (const HostError& error) {
            return error;
        }
        ADD_FAILURE() << "no refusal";
        // Reached only when no refusal came; the lambda still has to return something.
        return HostError("");
    };
    const HostError taken = refusal({.DataFolder = DataFolder()});
    EXPECT_THAT(taken.what(), HasSubstr("another copy"));
    EXPECT_EQ(taken.Kind, HostError::Cause::FolderInUse);
    EXPECT_EQ(taken.File, DataFolder());
    // The tap above made "notes" a file, so no folder can be created below it.
    const HostError unwritable = refusal({.DataFolder = DataFolder() / "notes" / "below"});
    EXPECT_THAT(unwritable.what(), HasSubstr("cannot write to the data folder"));
    EXPECT_EQ(unwritable.Kind, HostError::Cause::FolderUnwritable);
    EXPECT_EQ(unwritable.File, DataFolder() / "notes" / "below");

    const std::pair<const char*, const char*> languages[] = {
        {"en_US", "already open"}, {"es_ES", "ya está abierto"}, {"de_DE", "schon geöffnet"}, {"fr_FR", "déjà ouvert"},
        {"nl_NL", "al open"},      {"pt_BR", "já está aberto"},  {"hi_IN", "पहले से खुला"}};
    for (const auto& [locale, words] : languages) {
        const Refusal shown = DescribeRefusal(taken, locale);
        EXPECT_THAT(shown.Text, AllOf(HasSubstr(words), HasSubstr(DataFolder().string()))) << locale;
        EXPECT_THAT(shown.Title, AllOf(HasSubstr("Wallflower"), Not(HasSubstr("key not found")))) << locale;
    }
    EXPECT_THAT(DescribeRefusal(unwritable, "nl").Text, HasSubstr((DataFolder() / "notes" / "below").string()));
    EXPECT_THAT(DescribeRefusal(HostError("no window today"), "de").Text, HasSubstr("no window today"));

    // Where no window would be seen, nothing waits for the player.
    ShowRefusal(taken, {.Mode = WindowMode::Offscreen});
    // The refused games must leave the running one working.
    Play("tap Yes");
    EXPECT_EQ(Notes(), "Yes Yes ");
}

TEST_F(ScriptPlayerTest, TheMonkeyFindsWhatIsTouchableAndRepeatsItself) {
    Play("monkey 40\nquit");
    const std::string first = Notes();
    EXPECT_THAT(first, testing::AllOf(HasSubstr("Yes"), HasSubstr("Lid")));

    ProvideScene();
    GameOptions sameSeed = Player().Options();
    // With the old folder, the second run's notes would be added to the first's and could not
    // equal them.
    sameSeed.DataFolder.clear();
    Playthrough again(sameSeed);
    again.Play("monkey 40\nquit");
    EXPECT_EQ(Files::Read(again.DataFolder() / "notes"), first);
}

}  // namespace
}  // namespace wf
