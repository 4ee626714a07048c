/*
 * Draws interface scenes into a small offscreen window and compares single pixels with the colours
 * that blending, masks, fills and draw order should give. Each scene is built from XML, drawn
 * after the world cameras and read back, and points are given in interface units. The last two
 * tests deal with the covering sheet, from which drawing may start because nothing below it can be
 * seen.
 */
#include "engine/host/window.h"
#include "engine/platform/screen.h"
#include "engine/render/frame_drawing.h"
#include "engine/render/graphics.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "support/ui_test.h"

namespace wf {
namespace {

/// Draws at a fifth of a pixel for each unit.
class UiDrawingTest : public UiTest {
protected:
    // The screen of 1080 by 1920 units becomes 216 by 384 pixels.
    static constexpr int kUnitsPerPixel = 5;

    void Draw(const std::string& xml, const std::string& world = "") {
        // A camera that clears to a colour gives each test a known background, which reads as
        // 000000 where nothing is drawn.
        Resources::Provide("World.xml", R"(<Object><Camera clear="Color"/>)" + world + "</Object>");
        Instantiate("World");
        // The screen takes the window's size before the interface is shown, so the layout is made
        // for the pixels that are read back.
        Screen::SetSize(window.Pixels().Width, window.Pixels().Height);
        Show(xml);
        Redraw();
    }

    // Cameras come first because the interface lies on top of the world. The picture is a copy of
    // that moment, so a changed scene must be redrawn before its colours are read.
    void Redraw() {
        Graphics::DrawScreenCameras();
        Canvas::DrawScreenCanvases();
        picture = Graphics::ReadScreen();
    }

    // Takes units and divides down to a pixel, so (400, 115) reads pixel (80, 23).
    std::string ColorAt(int x, int y) const {
        return picture.At(x / kUnitsPerPixel, y / kUnitsPerPixel).ToColor().ToHex();
    }

private:
    Window window{WindowMode::Offscreen, 1080 / kUnitsPerPixel, 1920 / kUnitsPerPixel};
    Picture picture;
};

TEST_F(UiDrawingTest, APanelFadesEvenlyWithFillOutlineAndShadow) {
    Draw(R"(
        <Rect anchor="bottom-left" size="600 400" margin="100">
          <CanvasGroup alpha="0.4"/>
          <Panel color="#ff0000" radius="150" outline="30" outlineColor="#00ff00" shadow="40" shadowColor="#0000ff"/>
        </Rect>)");
    // 0.4 of 255 is 102, or 66 in hex. No blue or green is mixed in, so the panel fades as a whole
    // and its shadow does not shine through the fill.
    EXPECT_EQ(ColorAt(400, 300), "660000");
    // The outline covers the 30 units inside the edge at 100, and 115 is its middle.
    EXPECT_EQ(ColorAt(400, 115), "006600");
    // This point is 20 units below the panel, within the 40 units of shadow.
    EXPECT_EQ(ColorAt(400, 80), "000066");
    // The corner's circle has its centre at (250, 350). This point is about 198 away, more than
    // the radius of 150 and the shadow of 40 together.
    EXPECT_EQ(ColorAt(110, 490), "000000");
}

TEST_F(UiDrawingTest, AClearPanelShowsOnlyItsOutlineAndAClearGroupShowsNothing) {
    Draw(R"(
        <Rect anchor="bottom-left" size="600 400" margin="100">
          <Panel color="#ff000000" radius="150" outline="30" outlineColor="#00ff00"/>
        </Rect>
        <Rect anchor="top-left" size="400"><CanvasGroup alpha="0"/><Image color="#0000ff"/></Rect>)");
    // The fill has alpha 0, but the outline keeps its full colour.
    EXPECT_EQ(ColorAt(400, 115), "00FF00");
    EXPECT_EQ(ColorAt(400, 300), "000000");
    EXPECT_EQ(ColorAt(200, 1800), "000000");
}

TEST_F(UiDrawingTest, MasksAndFillsCutImages) {
    Draw(R"(
        <Rect anchor="bottom-left" size="200"><RectMask/> <Rect size="900"><Image color="#ff0000"/></Rect></Rect>
        <Rect anchor="top-left" size="400"><Image color="#00ff00" fill="Radial" fillAmount="0.25"/></Rect>
        <Rect anchor="bottom-right" size="400"><Image color="#0000ff" fill="Vertical" fillAmount="0.5"/></Rect>)");
    // The mask ends at 200, so the much larger image shows at 190 and is cut at 210.
    EXPECT_EQ(ColorAt(190, 190), "FF0000");
    EXPECT_EQ(ColorAt(210, 190), "000000");
    // The image is centred on (200, 1720). A quarter of the radial fill covers its upper right
    // part, which holds this point but not the one at 1600.
    EXPECT_EQ(ColorAt(380, 1900), "00FF00");
    EXPECT_EQ(ColorAt(380, 1600), "000000");
    // Half of the 400 units are filled from the bottom, so the edge is at 200.
    EXPECT_EQ(ColorAt(900, 190), "0000FF");
    EXPECT_EQ(ColorAt(900, 210), "000000");
}

TEST_F(UiDrawingTest, LinesThatRunOnBelowTheirRectangleShowInsideAMask) {
    // A text field slides its text up to the caret, so its rectangle can lie wholly above the mask around it.
    std::string lines;
    for (int line = 0; line < 40; ++line) lines += "MMMM MMMM\\n";
    Draw(R"(<Rect anchor="bottom-left" size="400"><RectMask/>
              <Rect name="Lines" size="400" position="0 2600"><Text text=")" +
         lines + R"(" size="100" color="#ffffff" align="top-left"/></Rect>
            </Rect>)");
    // Samples one column inside the mask at every tenth unit and counts the points that are not
    // black, which tells whether any lines show without relying on the shape of a letter.
    const auto litRows = [&] {
        int lit = 0;
        for (int y = 10; y < 390; y += 10) lit += ColorAt(100, y) != "000000";
        return lit;
    };
    EXPECT_GT(litRows(), 3);
    EXPECT_EQ(ColorAt(100, 600), "000000");

    // Lines far from those that showed, which the mesh may have left out, come into view as the text slides on.
    for (const float slide : {3000.f, 600.f, 3400.f}) {
        Find("Lines").GetComponent<RectTransform>()->SetAnchoredPosition({0, slide});
        Redraw();
        EXPECT_GT(litRows(), 3) << slide;
        // The mask ends at 400, so text that shows at 600 has escaped it.
        EXPECT_EQ(ColorAt(100, 600), "000000") << slide;
    }
}

TEST_F(UiDrawingTest, AWorldCanvasIsDrawnUprightAndBehindTheScreenCanvas) {
    Draw(R"(<Rect size="100"><Image color="#00ff00"/></Rect>)", R"(
        <Object position="0 0 10">
          <Rect size="400" scale="0.01">
            <WorldCanvas/>
            <Rect anchor="top-right" size="200"><Image color="#ff0000"/></Rect>
          </Rect>
        </Object>)");
    // The screen's middle is (540, 960), and the red quarter belongs above and to the right of it.
    // A mirrored canvas would colour the point at 400 instead.
    EXPECT_EQ(ColorAt(700, 1100), "FF0000");
    EXPECT_EQ(ColorAt(400, 1100), "000000");
    // Both the red quarter and the green square cover this point, and the screen canvas has to
    // win.
    EXPECT_EQ(ColorAt(560, 980), "00FF00");
}

TEST_F(UiDrawingTest, WhatIsDrawnFromACoveringSheetOnLooksAsTheWholeInterfaceDrawn) {
    Draw(R"(
        <Rect anchor="window"><Image color="#ff0000"/></Rect>
        <Rect anchor="window"><Image color="#f0e0d0"/></Rect>
        <Rect anchor="bottom-left" size="400"><Panel color="#00ff0080" radius="100"/></Rect>
        <Rect anchor="top-left" size="400"><Image color="#0000ff"/></Rect>)");
    // Draw has already drawn every sheet, so this is the picture to match.
    const Picture whole = Graphics::ReadScreen();
    ASSERT_NE(Canvas::ScreenCover(), nullptr);
    Graphics::DrawScreenCameras(true);
    // Drawing starts at the covering sheet and goes on with what lies above it, so the translucent
    // panel must blend with the sheet exactly as before.
    Canvas::DrawScreenCanvases(Canvas::ScreenCover());
    EXPECT_TRUE(Graphics::ReadScreen() == whole);
    EXPECT_EQ(ColorAt(540, 960), "F0E0D0");
    EXPECT_EQ(ColorAt(200, 1800), "0000FF");
}

// Nothing is drawn here: the cover is worked out from the scene alone, so the plain fixture
// without a window is enough.
TEST_F(UiTest, OnlyAnOpaquePlainSheetOverTheWholeScreenCoversIt) {
    // A sheet may reach past the screen or be mirrored and still cover it. A slight transparency,
    // a gap of one unit, a turn of half a degree, a fill even at its full amount, a mask that cuts
    // it or a Panel in place of an Image each rule it out.
    const struct {
        const char* xml;
        bool covers;
    } cases[] = {
        {R"(<Rect anchor="window"><Image color="#f0e0d0"/></Rect>)", true},
        {R"(<Rect anchor="window" margin="-10"><Image color="#f0e0d0"/></Rect>)", true},
        {R"(<Rect anchor="window" scale="-1 1 1"><Image color="#f0e0d0"/></Rect>)", true},
        {R"(<Rect anchor="window"><CanvasGroup alpha="0.99"/><Image color="#f0e0d0"/></Rect>)", false},
        {R"(<Rect anchor="window"><Image color="#f0e0d0fe"/></Rect>)", false},
        {R"(<Rect anchor="window" margin="0 0 0 1"><Image color="#f0e0d0"/></Rect>)", false},
        {R"(<Rect anchor="window" rotation="0 0 0.5"><Image color="#f0e0d0"/></Rect>)", false},
        {R"(<Rect anchor="window"><Image color="#f0e0d0" fill="Vertical" fillAmount="1"/></Rect>)", false},
        {R"(<Rect anchor="window" margin="0 0 0 1"><RectMask/>
              <Rect anchor="window" margin="-10"><Image color="#f0e0d0"/></Rect></Rect>)",
         false},
        {R"(<Rect anchor="window"><Panel color="#f0e0d0"/></Rect>)", false},
    };
    for (const auto& [xml, covers] : cases) {
        SCOPED_TRACE(xml);
        SceneObject& shown = Show(xml);
        EXPECT_EQ(Canvas::ScreenCover() != nullptr, covers);
        // Hides the sheet, as it would otherwise still cover the screen for the next case.
        shown.SetActive(false);
    }
}

}  // namespace
}  // namespace wf
