/*
 * Posts input faster than frames run and checks that Input hands it out over later frames, in
 * order and without loss.
 */
#include "engine/platform/input.h"

#include "engine/platform/keyboard.h"
#include "support/engine_test.h"

namespace wf {
namespace {

using InputTest = EngineTest;

TEST_F(InputTest, QuickPressesAreSpreadOverFramesAndLoseNothing) {
    for (int press = 0; press < 2; ++press) {
        Input::PostTouchDown(0, {10, 10});
        Input::PostTouchMove(0, {20, 10});
        Input::PostTouchUp(0, {30, 10});
    }
    for (int press = 0; press < 2; ++press) {
        // The move to 20 and the lift at 30 share the held frame: its x is 30 and its delta 30 -
        // 10 = 20. The end then comes at the same place with delta 0.
        for (const auto& [phase, x, deltaX] :
             {std::tuple{TouchPhase::Began, 10, 0}, {TouchPhase::Held, 30, 20}, {TouchPhase::Ended, 30, 0}}) {
            Step();
            ASSERT_EQ(Input::Touches().size(), 1u);
            EXPECT_EQ(Input::Touches()[0].Phase, phase);
            EXPECT_EQ(Input::PointerPosition().x, x);
            EXPECT_EQ(Input::Touches()[0].Delta.x, deltaX);
        }
    }
    Step();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, TextTypedAfterAPressArrivesAfterThePressHasEnded) {
    Input::PostTouchDown(0, {10, 10});
    Input::PostTouchUp(0, {10, 10});
    Input::PostText("a");
    // The press takes one frame to begin and one to end, so the text comes in the third.
    Step(2);
    EXPECT_TRUE(Input::Keystrokes().empty());
    Step();
    EXPECT_EQ(Input::Keystrokes().size(), 1u);
}

TEST_F(InputTest, BackLastsOneFrameAndBelongsToTheKeyboardWhileThatIsShown) {
    Keyboard::Show();
    Input::PostKey(Key::Back);
    // The shown keyboard takes the first press as a keystroke. The second waits a frame, by which
    // time the keyboard is hidden, and so counts as back.
    Input::PostKey(Key::Back);
    Step();
    EXPECT_FALSE(Input::IsBackPressed());
    EXPECT_EQ(Input::Keystrokes().size(), 1u);

    Keyboard::Hide();
    Step();
    EXPECT_TRUE(Input::IsBackPressed());
    Step();
    EXPECT_FALSE(Input::IsBackPressed());
}

}  // namespace
}  // namespace wf
