/*
 * Checks the two ways from a laid out text to pixels: a picture of its own with an outline, and
 * quads that point into a shared atlas page. The tests probe single pixels, with row zero at the
 * bottom.
 */
#include "engine/text/text_picture.h"

#include "engine/render/texture.h"
#include "engine/text/font.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"
#include "support/engine_test.h"

namespace wf {
namespace {

class TextPictureTest : public EngineTest {
protected:
    static TextLayout Lay(std::string_view text, float size = 100) {
        return {{Font::Default(), text, {.Size = size}}, {}};
    }
};

TEST_F(TextPictureTest, LettersStandUprightInsideTheirOutline) {
    const Picture picture = RasterizeText(Lay("L"), {.OutlineWidth = 4}).Image;
    const int nearRight = picture.Width() - 18;
    EXPECT_EQ(picture.At(nearRight, 16), kWhitePixel) << "the foot";
    EXPECT_EQ(picture.At(nearRight, 10), kBlackPixel) << "its outline";
    // Above the foot the right side of an L is empty, so a picture drawn upside down would have
    // ink here.
    EXPECT_EQ(picture.At(nearRight, picture.Height() - 16).A, 0);
}

TEST_F(TextPictureTest, BlankTextHasNoPictureAndLongTextABoundedOne) {
    EXPECT_TRUE(RasterizeText(Lay("  ")).Image.IsEmpty());

    const TextLayout longText = Lay(std::string(300, 'W'));
    const TextPicture picture = RasterizeText(longText);
    EXPECT_LE(picture.Image.Width(), 2048);
    // The picture's resolution is limited, but its area stays in text units and still spans the
    // full width.
    EXPECT_NEAR(picture.Area.width / longText.Size().x, 1, 0.02);
}

TEST_F(TextPictureTest, AFullAtlasLeavesEarlierTextsIntact) {
    GlyphAtlas atlas;
    const GlyphQuads first = atlas.Build(Lay("Hello"), {}, 1);
    // Every letter of "Hole" already occurs in "Hello", so the page stays the same.
    EXPECT_EQ(atlas.Build(Lay("Hole"), {}, 1).Page, first.Page);

    const GlyphQuads huge = atlas.Build(Lay("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdeghijklmnopqrsuvwxyz", 400), {}, 1);
    // The string has 26 capitals and 24 small letters, with one quad for each.
    EXPECT_EQ(huge.Quads.size(), 50u);
    EXPECT_NE(huge.Page, first.Page);
    // Quad 2 is the first l of "Hello", whose middle lies on its stem. Scaling by the page size
    // turns the texture coordinates into a pixel.
    const Vec2 stem = (first.Quads[2].Uv.Center()) * first.Page->Size();
    EXPECT_EQ(first.Page->GetPicture().At(static_cast<int>(stem.x), static_cast<int>(stem.y)), kWhitePixel);
}

}  // namespace
}  // namespace wf
