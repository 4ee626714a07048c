/*
 * Draws a red L through the interface and through a world camera, reads the screen back and checks
 * that the letter stands upright in the middle. Both drawing tests end in one shared check that
 * steps the frame itself, so the scene has to be built before it is called. The last test looks at
 * no pixels and measures the mesh's own bounds.
 */
#include "engine/host/frame.h"
#include "engine/render/graphics.h"
#include "engine/text/text_mesh.h"
#include "support/drawing_test.h"
#include "support/scene_builder.h"

namespace wf {
namespace {

class TextDrawingTest : public DrawingTest {
protected:
    /// A red L that fills most of the screen has ink in three corners of its box and none in the top right one.
    static void ExpectAnUprightL() {
        StepFrame(kFrameSeconds, Drawing::Drawn);
        const Picture screen = Graphics::ReadScreen();
        const auto isInk = [&](int x, int y) { return screen.At(x, y).R > 200 && screen.At(x, y).G < 50; };
        // Starts inside out, so the first ink pixel sets both corners.
        Bounds box{Vec3(kSide), Vec3(0)};
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                if (isInk(x, y)) box.Encapsulate(Vec3(x, y, 0));
            }
        }
        ASSERT_GT(box.Size().y, kSide / 2);
        EXPECT_NEAR(box.Center().y, kSide / 2, 1.5);

        // Row zero is the bottom of the picture, so the foot of the L lies at min.y. An L drawn
        // upside down would put ink at the top right probe.
        const Vec2i min = Vec2i(box.min) + 1;
        const Vec2i max = Vec2i(box.max) - 1;
        EXPECT_TRUE(isInk(min.x, min.y) && isInk(min.x, max.y) && isInk(max.x, min.y));
        EXPECT_FALSE(isInk(max.x, max.y));
    }
};

TEST_F(TextDrawingTest, InterfaceTextIsUprightAndCentred) {
    Build(R"(<Rect><Canvas/><Rect><Text text="L" size="1800" bold="true" color="#ff0000"/></Rect></Rect>)");
    ExpectAnUprightL();
}

TEST_F(TextDrawingTest, WorldTextIsUprightAndCentred) {
    Build(R"(<Object><Object position="0 0 -5"><Camera/></Object>
        <TextMesh text="L" font="Fonts/BodyBold" size="5" color="#ff0000"/></Object>)");
    ExpectAnUprightL();
}

TEST_F(TextDrawingTest, WorldTextShrinksIntoItsBox) {
    TextMesh& sign =
        *Build(R"(<Object><TextMesh text="Bäckerei Sonnenschein" box="2 1"/></Object>)").GetComponent<TextMesh>();
    EXPECT_NEAR(sign.LocalBounds().Size().x, 2, 0.1);
    EXPECT_NEAR(sign.LocalBounds().Center().x, 0, 0.05);

    // A lone blank has to reset the bounds instead of leaving those of the previous text.
    sign.SetText(" ");
    EXPECT_EQ(sign.LocalBounds().Size(), Vec3(0));
}

}  // namespace
}  // namespace wf
