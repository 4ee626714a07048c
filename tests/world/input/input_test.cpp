/*
 * Feeds raw touches and gesture events into the input layer and checks what becomes of them:
 * movement of the camera, pushes past the end of the path, and signals. Touches are posted first
 * and take effect when a frame is stepped. The train's progress is set before a drag wherever the
 * result depends on the starting place.
 */
#include "engine/platform/input.h"
#include "engine/host/frame.h"
#include "engine/platform/screen.h"
#include "world/camera/camera_rig_test.h"
#include "world/input/touch_signals.h"

namespace wf {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;

using WorldInputTest = CameraRigTest;

TEST_F(WorldInputTest, AFlickCoversTheSameGroundAtAnyRateAndWindowSize) {
    const auto flick = [&](int rate, Vec2i size) {
        Screen::SetSize(size.x, size.y);
        // Puts the camera back to the start, so that the flicks can be compared.
        Train().SetStraferProgress(0);
        const auto step = [&] { StepFrame(1.0 / rate, Drawing::Skipped); };
        Vec2 finger(size.x - 1, size.y / 2);
        Input::PostTouchDown(0, finger);
        step();
        for (int frame = 0; frame < rate / 5; ++frame) {
            // The finger moves at two window heights a second for a fifth of a second, 0.4 of the
            // height in all. At 60 frames and 1920 high that is 12 moves of 64 pixels, at 30 it is
            // 6 of 128. The rate must be a multiple of 5, or rate / 5 cuts the flick short.
            finger.x -= 2.f * size.y / rate;
            Input::PostTouchMove(0, finger);
            step();
        }
        Input::PostTouchUp(0, finger);
        for (int frame = 0; frame < 2 * rate; ++frame) step();
        return Eye().x;
    };
    const float onAPhone = flick(60, {1080, 1920});
    EXPECT_GT(onAPhone, 7);
    EXPECT_NEAR(flick(30, {1080, 1920}), onAPhone, 0.4f);
    EXPECT_NEAR(flick(120, {1280, 720}), onAPhone, 0.4f);
}

TEST_F(WorldInputTest, AFingerHeldStillBeforeLiftingLeavesNoGlide) {
    Press({800, 900});
    MoveTo({260, 900}, 10);
    // Two frames without movement let the speed of the drag run out before the finger lifts.
    Step(2);
    const float held = Eye().x;
    Release();
    StepSeconds(1);
    // Without this the test would also pass if the drag had not moved the camera at all.
    EXPECT_GT(held, 3);
    EXPECT_NEAR(Eye().x, held, 0.01f);
}

TEST_F(WorldInputTest, DraggingPastTheEndPushesAndLettingGoEasesBack) {
    Hear<CameraPushedFullyLeftEvent, CameraPushedFullyRightEvent>();
    Train().SetStraferProgress(1);
    Press({900, 900});
    MoveTo({700, 900}, 10);
    EXPECT_GT(Status().PushFactor, 0.7f);
    // A push that is strong but not full stays silent.
    EXPECT_TRUE(heard.empty());
    MoveTo({500, 900}, 10);
    // The path ends at x 30, so a full push adds 1.5.
    EXPECT_EQ(Eye().x, 31.5f);
    // The signal may come in several frames, so the count is left open. Each alone would accept an
    // empty list, hence Contains.
    EXPECT_THAT(heard, testing::AllOf(Contains("CameraPushedFullyRightEvent"), Each("CameraPushedFullyRightEvent")));
    Release();
    StepSeconds(0.6);
    // 0.5 is the resting value, with no push to either side.
    EXPECT_EQ(Status().PushFactor, 0.5f);
}

TEST_F(WorldInputTest, TapsSayWhatTheyHit) {
    Hear<TapEvent, EmptyTapEvent, OutsideUITapEvent>();
    // The box stands straight ahead of the eye at (0, 5, -17), so a tap at height 960 hits it and
    // one at 1800 misses.
    Build(R"(<Object position="0 5 0"><BoxCollider/></Object>)");
    Tap(Vec2(540, 1800));
    EXPECT_THAT(TakeHeard(), ElementsAre("TapEvent", "EmptyTapEvent", "OutsideUITapEvent"));
    Tap(Vec2(540, 960));
    EXPECT_THAT(TakeHeard(), ElementsAre("TapEvent", "OutsideUITapEvent"));
}

TEST_F(WorldInputTest, ASecondFingerCancelsAtOnceAndAgainIfItStays) {
    // MovementInputEndEvent is heard as well, so that it would show up in the lists below if a
    // second finger raised it.
    Hear<SingleTouchCancelEvent, SingleTouchCancelDelayedEvent, MovementInputEndEvent>();
    constexpr int kSecond = 11, kThird = 12;
    Press({300, 900});
    Input::PostTouchDown(kSecond, {700, 900});
    StepSeconds(0.1);
    Input::PostTouchUp(kSecond, {700, 900});
    StepSeconds(1);
    EXPECT_THAT(TakeHeard(), ElementsAre("SingleTouchCancelEvent"));

    Input::PostTouchDown(kSecond, {700, 900});
    // Long enough for the delayed cancel, which the touch of 0.1 seconds above did not bring. The
    // third finger then adds an immediate cancel but no second delayed one.
    StepSeconds(0.4);
    Input::PostTouchDown(kThird, {500, 500});
    StepSeconds(1);
    EXPECT_THAT(heard,
                ElementsAre("SingleTouchCancelEvent", "SingleTouchCancelDelayedEvent", "SingleTouchCancelEvent"));
}

TEST_F(WorldInputTest, APinchEndsTheDragAndTakesItsEnd) {
    Hear<DragMovedEvent, DragStoppedEvent, PinchStartedEvent, PinchMovedEvent, PinchStoppedEvent>();
    const GestureEvents& gestures = Gestures::Events();
    // The first pinch gives DragStopped, PinchStarted and PinchMoved. The drag after it gives
    // nothing, and the closing DragEnd ends the pinch instead of a drag.
    for (const auto* event : {&gestures.Drag, &gestures.Pinch, &gestures.Drag, &gestures.Pinch, &gestures.DragEnd}) {
        event->Invoke({});
    }
    EXPECT_THAT(heard, ElementsAre("DragMovedEvent", "DragStoppedEvent", "PinchStartedEvent", "PinchMovedEvent",
                                   "PinchMovedEvent", "PinchStoppedEvent"));
}

}  // namespace
}  // namespace wf
