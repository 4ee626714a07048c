/*
 * Builds small UI trees from markup, changes them through their components or by letting time
 * pass, and checks the colours, picks and screen rectangles that come out.
 */
#include "framework/ui/ui_effects.h"

#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "framework/helpers/ui_helper.h"
#include "support/ui_test.h"

namespace wf {
namespace {

using UIEffectsTest = UiTest;

TEST_F(UIEffectsTest, MultiplyingTwiceDoesNotCompound) {
    Show(R"(<Rect name="Group"><CanvasMultiplyGroup/><Rect name="Child"><Image color="1 0.5 0"/></Rect></Rect>)");
    Get<CanvasMultiplyGroup>("Group").SetColor({0.5f, 0.5f, 0.5f, 1});
    Get<CanvasMultiplyGroup>("Group").SetColor({0.5f, 0.5f, 0.5f, 1});
    // The group multiplies the colour from the markup, not its last result: 1, 0.5 and 0 times 0.5
    // give 0.5, 0.25 and 0. Compounding would give 0.25 and 0.125 here.
    EXPECT_EQ(Get<Image>("Child").GetColor(), (Color{0.5f, 0.25f, 0, 1}));
}

TEST_F(UIEffectsTest, TwoStarsTakeTurns) {
    Show(R"(<Rect><StarVisuals shineInterval="1" shineDuration="0.4"/>
        <Rect name="A"><Image/></Rect><Rect name="B"><Image/></Rect></Rect>)");
    // Shifts the samples off the whole seconds of the interval, to 1.3, 2.3, 3.3 and 4.3.
    StepSeconds(0.3);
    for (const char* shining : {"B", "A", "B", "A"}) {
        StepSeconds(1);
        EXPECT_GT(Get<Image>(shining).GetColor().a, 0.5f);
    }
}

TEST_F(UIEffectsTest, PressesOutsideAHitboxPassThrough) {
    Show(R"(<Rect size="200"><Image/><CustomUIHitbox polygon="-100 -100, 100 -100, 0 100"/></Rect>)");
    // Both points share one height. The triangle narrows to its tip at (0, 100), so 80 units to
    // the left is already outside it.
    EXPECT_TRUE(EventSystem::Pick({540, 1040}));
    EXPECT_FALSE(EventSystem::Pick({460, 1040}));
}

TEST_F(UIEffectsTest, ContentRectSpansTheActiveGraphics) {
    const SceneObject& canvas = Show(R"(<Rect anchor="bottom-left" size="10"><Image/></Rect>
        <Rect anchor="bottom-left" position="90 40" size="10"><Image/></Rect><Rect active="false"><Image/></Rect>)");
    // The squares cover 0 to 10 and, from (90, 40), up to (100, 50). The inactive image adds
    // nothing.
    EXPECT_THAT(*UIHelper::GetScreenSpaceRectByContent<Image>(&canvas), IsRect(0, 0, 100, 50));
    EXPECT_FALSE(UIHelper::GetScreenSpaceRectByContent<RawImage>(&canvas));
}

}  // namespace
}  // namespace wf
