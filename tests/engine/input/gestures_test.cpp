/*
 * Posts touches, mouse buttons and wheel steps to Input and checks which gesture events come out,
 * in which order and with what data. The fixture loads a small scene and listens to the events,
 * noting each name in raised and its newest gesture in last. A test posts input, calls Raised or
 * Stroke to run frames, and compares the names. Raised hands over the names and empties the list,
 * while last keeps its entries through the test.
 */
#include "engine/input/gestures.h"

#include <map>

#include "engine/core/resources.h"
#include "engine/platform/input.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

namespace wf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// On the 720 × 1280 screen: a crate in the middle, a panel along the bottom, and sky above.
constexpr const char* kScene = R"(<Object name="Street">
  <Object name="Camera" tag="MainCamera" position="0 0 -10"><Camera/></Object>
  <Object name="Crate"><BoxCollider size="2 2 2"/></Object>
  <Rect name="Canvas"><Canvas/>
    <Rect name="Panel" anchorMin="0 0" anchorMax="1 0.2" size="0 0"><Image/></Rect>
  </Rect>
</Object>)";
// Screen positions count from the bottom left. The panel covers the lowest fifth, 0.2 × 1280 = 256
// pixels, so y = 100 lies on it and the other two points lie above it.
const Vec2 kCrate{360, 640};
const Vec2 kPanel{360, 100};
const Vec2 kSky{200, 1100};

class GesturesTest : public EngineTest {
protected:
    GesturesTest() {
        Resources::Provide("Street.xml", kScene);
        Instantiate("Street");
        GestureEvents& events = Gestures::Events();
// The macro makes the recorded string from the member's own name, so the two cannot drift apart.
#define RECORD(Name) events.Name.AddListener(this, [this](const Gesture& gesture) { Record(#Name, gesture); })
        RECORD(TouchStart), RECORD(TouchDown), RECORD(TouchUp), RECORD(SimpleTap), RECORD(DragStart), RECORD(Drag);
        RECORD(DragEnd), RECORD(Swipe), RECORD(SwipeEnd), RECORD(TwoFingerStart), RECORD(TwoFingerDown);
        RECORD(TwoFingerUp), RECORD(Pinch), RECORD(Twist), RECORD(OverInterface), RECORD(InterfaceTouchUp);
#undef RECORD
        Step();
    }

    /// Runs frames and gives the names of their events.
    std::vector<std::string> Raised(int frames = 1) {
        Step(frames);
        return std::exchange(raised, {});
    }

    // Both ends are posted at once, but Input spreads them over frames, and three are enough for
    // either case. A lift at another place adds a held frame that carries the move and raises
    // TouchDown; a lift at the same place has none.
    std::vector<std::string> Stroke(Vec2 from, Vec2 to) {
        Input::PostTouchDown(0, from);
        Input::PostTouchUp(0, to);
        return Raised(3);
    }

    std::map<std::string, Gesture> last;

private:
    void Record(const std::string& name, const Gesture& gesture) {
        raised.push_back(name);
        last[name] = gesture;
    }

    std::vector<std::string> raised;
};

TEST_F(GesturesTest, ATapPicksWhatIsUnderItAndForgivesATremor) {
    // Four pixels of movement still make a tap. They do add the held frame, hence the TouchDown
    // that the motionless tap on the sky lacks.
    EXPECT_THAT(Stroke(kCrate, kCrate + Vec2(4, 0)), ElementsAre("TouchStart", "TouchDown", "SimpleTap", "TouchUp"));
    EXPECT_EQ(last["SimpleTap"].PickedObject->Name(), "Crate");
    EXPECT_THAT(Stroke(kSky, kSky), ElementsAre("TouchStart", "SimpleTap", "TouchUp"));
    EXPECT_FALSE(last["SimpleTap"].PickedObject);
}

TEST_F(GesturesTest, AMovingFingerSwipesAndOnAnObjectAlsoDrags) {
    EXPECT_THAT(Stroke(kSky, kSky + Vec2(90, -30)),
                ElementsAre("TouchStart", "TouchDown", "Swipe", "SwipeEnd", "TouchUp"));
    EXPECT_EQ(last["SwipeEnd"].SwipeVector, Vec2(90, -30));
    // The stroke ends on the panel, yet the world gets it to the end: where a touch starts decides
    // who owns it.
    EXPECT_THAT(Stroke(kCrate, kPanel),
                ElementsAre("TouchStart", "TouchDown", "DragStart", "Drag", "Swipe", "DragEnd", "SwipeEnd", "TouchUp"));
}

TEST_F(GesturesTest, AHeldFingerIsReportedEveryFrameAndACancelledOneDoesNotTap) {
    Input::PostTouchDown(0, kCrate);
    EXPECT_THAT(Raised(3), ElementsAre("TouchStart", "TouchDown", "TouchDown"));
    Input::PostCancelTouches();
    // The finger was already cancelled, so this late lift must add nothing. The cancel itself
    // gives the single TouchUp, without a SimpleTap.
    Input::PostTouchUp(0, kCrate);
    EXPECT_THAT(Raised(3), ElementsAre("TouchUp"));
}

TEST_F(GesturesTest, ATouchOnTheInterfaceNeverReachesTheWorld) {
    // Begun on the panel, the stroke stays with the interface even though it lifts over the crate.
    EXPECT_THAT(Stroke(kPanel, kCrate), ElementsAre("OverInterface", "OverInterface", "InterfaceTouchUp"));
    Gestures::SetInterfaceBlocks(false);
    EXPECT_THAT(Stroke(kPanel, kPanel), ElementsAre("TouchStart", "SimpleTap", "TouchUp"));
}

TEST_F(GesturesTest, TwoFingersPinchAndTwistAndEndWithADragEnd) {
    Input::PostTouchDown(0, kSky);
    Input::PostTouchDown(1, kSky + Vec2(100, 0));
    EXPECT_THAT(Raised(), ElementsAre("TouchStart", "TouchStart", "TwoFingerStart"));
    EXPECT_EQ(last["TouchStart"].TouchCount, 2);

    // The second finger goes from 100 pixels right of the first to 160 above it. The distance
    // grows by 160 - 100 = 60, the direction turns 90 degrees counterclockwise, and the midpoint
    // is 80 above the first finger.
    Input::PostTouchMove(1, kSky + Vec2(0, 160));
    EXPECT_THAT(Raised(), ElementsAre("TouchDown", "TouchDown", "TwoFingerDown", "Pinch", "Twist"));
    EXPECT_FLOAT_EQ(last["Pinch"].PinchDelta, 60);
    EXPECT_FLOAT_EQ(last["Twist"].TwistAngle, 90);
    EXPECT_EQ(last["Pinch"].Position, kSky + Vec2(0, 80));

    Input::PostTouchUp(0, kSky);
    Input::PostTouchUp(1, kSky + Vec2(0, 160));
    EXPECT_THAT(Raised(), ElementsAre("DragEnd", "TwoFingerUp", "TouchUp", "TouchUp"));
    EXPECT_EQ(last["TouchUp"].TouchCount, 1) << "The last finger to lift ends a one-finger drag";
}

TEST_F(GesturesTest, TheMouseStandsInForTwoFingers) {
    Input::PostTouchDown(Input::kRightButtonTouchId, kCrate);
    Input::PostTouchUp(Input::kRightButtonTouchId, kSky);
    EXPECT_THAT(Raised(3), ElementsAre("TwoFingerStart", "TwoFingerDown", "TwoFingerUp"));

    Input::PostWheel(1);
    // With the flag set, a wheel step twists instead of pinching, and its sign gives the
    // direction.
    Input::PostWheel(-1, true);
    EXPECT_THAT(Raised(2), ElementsAre("Pinch", "DragEnd", "Twist"));
    EXPECT_GT(last["Pinch"].PinchDelta, 0);
    EXPECT_LT(last["Twist"].TwistAngle, 0);

    // The pointer now rests on the panel, so the wheel belongs to the interface and raises no
    // world gesture.
    Input::PostTouchMove(Input::kMouseTouchId, kPanel);
    Input::PostWheel(1);
    EXPECT_THAT(Raised(), IsEmpty());
}

}  // namespace
}  // namespace wf
