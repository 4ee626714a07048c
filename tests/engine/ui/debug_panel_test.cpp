/*
 * Checks that the debug panel keeps touches and keys from the rest of the program while it is
 * shown, and that its buttons, scrolling and back key work. Input is posted as events and takes
 * effect when frames are stepped, so each test posts first and then steps. The last test leaves
 * the panel out and calls the withholding functions of the input layer directly.
 */
#include "engine/ui/debug_panel.h"

#include "engine/input/gestures.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "support/engine_test.h"

namespace wf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DebugPanelTest : public EngineTest {
protected:
    // The listeners count the gestures that get past the panel. A touch taken by the panel leaves
    // both counters as they were.
    DebugPanelTest() {
        Screen::SetSize(720, 1280);
        Gestures::Events().SimpleTap.AddListener(this, [this] { ++taps; });
        Gestures::Events().TouchUp.AddListener(this, [this] { ++lifts; });
    }

    // Down and up are posted together, and the steps that follow give the gesture time to be
    // recognised.
    void Tap(Vec2 place) {
        Input::PostTouchDown(1, place);
        Input::PostTouchUp(1, place);
        Step(3);
    }

    int taps = 0;
    int lifts = 0;
};

TEST_F(DebugPanelTest, DoesNothingUntilInitialised) {
    // Showing the panel before it is initialised has no effect, so the tap goes through.
    DebugPanel::Show(false);
    EXPECT_FALSE(DebugPanel::IsVisible());
    Tap({100, 100});
    EXPECT_EQ(taps, 1);
}

TEST_F(DebugPanelTest, WhileShownItTakesTouchesThatLandAndTheBackKeyHidesIt) {
    DebugPanel::Initialize();
    DebugPanel::Show(false);
    Step();
    Tap({100, 100});
    EXPECT_EQ(taps, 0);
    EXPECT_TRUE(DebugPanel::IsVisible());

    Input::PostKey(Key::Back);
    Step();
    EXPECT_FALSE(DebugPanel::IsVisible());
    // The same tap as before is counted now, which shows that hiding the panel gives touches back.
    Tap({100, 100});
    EXPECT_EQ(taps, 1);
}

struct Pinger : DebugOptionContainer {
    std::vector<DebugOption> Options() override {
        // The action refers to this object, so the container has to be removed from the panel
        // before it is destroyed.
        return {{.Name = "Ping", .Value = [this] { ++pings; }, .Group = "Tools:"}};
    }
    int pings = 0;
};

TEST_F(DebugPanelTest, ATapOnAnActionsButtonRunsItOnce) {
    Pinger pinger;
    DebugPanel::AddOptionContainer(pinger);
    DebugPanel::Initialize();
    DebugPanel::Show(false);
    Step();
    // The only button below the close button is the action's: look for it from the bottom up.
    float y = 10;
    while (y < 1280 && pinger.pings == 0) Tap({360, y += 8});
    // Under the title, the close button and the group's header.
    EXPECT_GT(1280 - y, 100);
    EXPECT_EQ(pinger.pings, 1);
    EXPECT_TRUE(DebugPanel::IsVisible());
    // The many taps that missed the button were taken by the panel too.
    EXPECT_EQ(taps, 0);
    DebugPanel::RemoveOptionContainer(pinger);
}

/// Sixty buttons, far more than a screen holds.
struct Counters : DebugOptionContainer {
    std::vector<DebugOption> Options() override {
        std::vector<DebugOption> options;
        for (int index = 0; index < 60; ++index) {
            // The index is captured by value, so each button records its own number.
            options.push_back({.Name = std::to_string(index), .Value = [this, index] { pressed.push_back(index); }});
        }
        return options;
    }
    std::vector<int> pressed;
};

TEST_F(DebugPanelTest, AFingerDraggedUpScrollsTheListAndPressesNothing) {
    Counters counters;
    DebugPanel::AddOptionContainer(counters);
    DebugPanel::Initialize();
    DebugPanel::Show(false);
    Step();
    // A first tap finds out which button lies at this point, so the test need not know the panel's
    // layout.
    Tap({360, 640});
    ASSERT_EQ(counters.pressed.size(), 1u);
    const int before = counters.pressed[0];

    Input::PostTouchDown(1, {360, 640});
    Step();
    // Twenty moves of 20 units each carry the finger from 640 up to 1040, one move to a frame as
    // in a real drag.
    for (float y = 660; y <= 1040; y += 20) {
        Input::PostTouchMove(1, {360, y});
        Step();
    }
    Input::PostTouchUp(1, {360, 1040});
    Step(2);
    // The finger went down on a button, but the drag cancels the press, so lifting it adds
    // nothing.
    EXPECT_EQ(counters.pressed.size(), 1u);

    Tap({360, 640});
    ASSERT_EQ(counters.pressed.size(), 2u);
    // The list moved up with the finger, so the same point now shows a button more than five
    // places further on.
    EXPECT_GT(counters.pressed[1], before + 5);
    DebugPanel::RemoveOptionContainer(counters);
}

TEST_F(DebugPanelTest, AFingerThatWasDownBeforeThePanelOpenedEndsAsUsual) {
    DebugPanel::Initialize();
    // The finger lands two frames before the panel opens, so the gestures already know of it. If
    // the panel swallowed the lift, they would hold on to a finger that is gone.
    Input::PostTouchDown(1, {100, 100});
    Step(2);
    DebugPanel::Show(true);
    Step();
    Input::PostTouchUp(1, {100, 100});
    Step(2);
    EXPECT_EQ(lifts, 1);
}

TEST_F(DebugPanelTest, WithholdingHidesWhatArrivesAndKeepsWhatWasDown) {
    Input::PostTouchDown(1, {10, 10});
    Input::BeginFrame();
    // Finger 2 arrives in the same frame in which finger 1 moves. Withholding takes the new finger
    // and leaves the known one, whose delta is 30 - 10 = 20 upwards.
    Input::PostTouchDown(2, {20, 20});
    Input::PostTouchMove(1, {10, 30});
    Input::BeginFrame();
    Input::WithheldInput withheld = Input::Withhold();
    ASSERT_EQ(withheld.Touches.size(), 1u);
    EXPECT_EQ(withheld.Touches[0].Id, 2);
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].Delta, Vec2(0, 20));

    // Without another withholding the withheld finger stays hidden, and its moves still reach it.
    Input::PostTouchMove(2, {20, 50});
    // Unlike the hidden finger, new text stays visible to everyone until the next withholding
    // takes it out of the frame.
    Input::PostText("x");
    Input::BeginFrame();
    EXPECT_EQ(Input::Touches().size(), 1u);
    EXPECT_THAT(Input::Keystrokes(), ElementsAre(testing::Field(&Keystroke::Text, "x")));
    withheld = Input::Withhold();
    ASSERT_EQ(withheld.Touches.size(), 1u);
    EXPECT_EQ(withheld.Touches[0].Position, Vec2(20, 50));
    EXPECT_THAT(withheld.Keystrokes, ElementsAre(testing::Field(&Keystroke::Text, "x")));
    EXPECT_THAT(Input::Keystrokes(), IsEmpty());

    // The lift still reaches whoever withholds, as a last touch with the phase Ended. One frame
    // later the finger is forgotten.
    Input::PostTouchUp(2, {20, 50});
    Input::BeginFrame();
    EXPECT_EQ(Input::Withhold().Touches[0].Phase, TouchPhase::Ended);
    Input::BeginFrame();
    EXPECT_THAT(Input::Withhold().Touches, IsEmpty());
}

}  // namespace
}  // namespace wf
