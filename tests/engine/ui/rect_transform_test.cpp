/*
 * Checks how anchors, margins, sizes and pivots turn into screen areas, with the origin at the
 * bottom left. The tests build rectangles from markup on a 1080 by 1920 screen, then resize the
 * window or move and reparent objects, and compare the resulting areas.
 */
#include "engine/platform/screen.h"
#include "support/ui_test.h"

namespace wf {
namespace {

using RectTransformTest = UiTest;

TEST_F(RectTransformTest, ShorthandPlacesARectangle) {
    // Four margins run left, top, right, bottom: the second case is 1080 - 10 - 30 = 1040 wide and
    // starts 40 above the bottom. Two margins are horizontal, then vertical.
    const std::pair<const char*, Rect> cases[] = {
        {"", {0, 0, 1080, 1920}},
        {R"(margin="10 20 30 40")", {10, 40, 1040, 1860}},
        {R"(size="200 100")", {440, 910, 200, 100}},
        {R"(height="100" margin="40 0")", {40, 910, 1000, 100}},
        {R"(anchor="top-right" size="120" margin="40")", {920, 1760, 120, 120}},
        {R"(anchor="stretch-bottom" height="300" margin="20")", {20, 20, 1040, 300}},
        {R"(anchor="top" pivot="0.5" size="100" position="0 -200")", {490, 1670, 100, 100}},
        {R"(anchorMin="0.5 0" anchorMax="1 0.25")", {540, 0, 540, 480}},
    };
    for (const auto& [attributes, area] : cases) {
        SCOPED_TRACE(attributes);
        SceneObject& canvas = Show(fmt::format(R"(<Rect name="It" {}/>)", attributes));
        const auto isArea = IsRect(area.x, area.y, area.width, area.height);
        EXPECT_THAT(AreaOf("It"), isArea);
        // A copy put on the same canvas must report the same area right away, without a Step.
        EXPECT_THAT(RectTransform::Of(Find("It").Copy(&canvas))->ScreenRect(), isArea);
    }
}

TEST_F(RectTransformTest, CanvasStaysCentredInAWideWindowAndGrowsInATallOne) {
    Show(R"(<Rect name="Screen"><Rect name="Backdrop" anchor="window"/></Rect>)");

    Screen::SetSize(2000, 960);
    Step();
    // A height of 960 gives a canvas 960 * 1080 / 1920 = 540 wide, which leaves (2000 - 540) / 2 =
    // 730 on either side.
    EXPECT_THAT(AreaOf("Screen"), IsRect(730, 0, 540, 960));
    EXPECT_THAT(AreaOf("Backdrop"), IsRect(0, 0, 2000, 960));

    Screen::SetSize(540, 1200);
    Step();
    EXPECT_THAT(AreaOf("Screen"), IsRect(0, 0, 540, 1200));
    EXPECT_THAT(AreaOf("Backdrop"), IsRect(0, 0, 540, 1200));
}

TEST_F(RectTransformTest, PoseAndAnchoredPositionFollowEachOther) {
    Show(R"(<Rect name="Box" anchor="top-right" size="400"/><Rect name="It" anchor="bottom-left" size="100"/>)");

    Find("It").SetPosition({300, 500, 0});
    EXPECT_EQ(Get<RectTransform>("It").AnchoredPosition(), Vec2(300, 500));

    Find("It").SetParent(&Find("Box"), KeepPose::World);
    EXPECT_THAT(AreaOf("It"), IsRect(300, 500, 100, 100));

    Get<RectTransform>("It").SetAnchoredPosition({10, 10});
    // Inside Box, whose corner is at (680, 1520), the object stood at (690, 1530). KeepPose::Local
    // carries over the offset of 10, not that place on the screen.
    Find("It").SetParent(Find("Box").Parent(), KeepPose::Local);
    EXPECT_THAT(AreaOf("It"), IsRect(10, 10, 100, 100));
}

}  // namespace
}  // namespace wf
