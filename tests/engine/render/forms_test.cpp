/*
 * Checks that a rectangle trimmed to the visible part of a picture loses no visible pixel and does
 * leave out large clear areas. The tests take the shown heights of a texture, build the trimmed
 * geometry from them and ask, pixel by pixel, whether some triangle covers the matching texture
 * coordinate. No drawing is involved, so the geometry is judged by its indices and coordinates
 * alone.
 */
#include "engine/render/forms.h"

#include <gmock/gmock.h>

#include "engine/render/texture.h"

namespace wf {
namespace {

constexpr int kSide = 128;
constexpr Pixel kInk{40, 60, 200, 255};

/// Clear but for a spire at the left and a low block at the right.
Texture Skyline() {
    Picture picture(kSide, kSide);
    // The spire fills columns 20 to 27 up to row 99, and the block columns 90 to 119 in rows 10 to
    // 29. Everything between and above them is clear.
    picture.Paste(Picture(8, 100, kInk), 20, 0);
    picture.Paste(Picture(30, 20, kInk), 90, 10);
    return Texture(std::move(picture));
}

/// Whether a triangle of the face holds the texture coordinate, and so the pixel there.
bool Covers(const Geometry& geometry, Vec2 uv) {
    for (std::size_t i = 0; i + 2 < geometry.Indices.size(); i += 3) {
        const Vec2 a = geometry.Vertices[geometry.Indices[i]].Uv;
        const Vec2 b = geometry.Vertices[geometry.Indices[i + 1]].Uv;
        const Vec2 c = geometry.Vertices[geometry.Indices[i + 2]].Uv;
        const auto side = [&](Vec2 from, Vec2 to) {
            return (to.x - from.x) * (uv.y - from.y) - (to.y - from.y) * (uv.x - from.x);
        };
        // The point lies to the left of all three edges or on them. This holds only for triangles
        // that run anticlockwise in texture space, so one wound the other way does not count as
        // cover. Points on a shared edge belong to both triangles, which leaves no cracks.
        if (side(a, b) >= 0 && side(b, c) >= 0 && side(c, a) >= 0) return true;
    }
    return false;
}

TEST(FormsTest, ATrimmedRectangleKeepsEveryShownPixelWhereTheWholeOneHasIt) {
    const Texture texture = Skyline();
    const Vec2 size(6, 3);
    const Geometry trimmed = Forms::TrimmedRectangle(size, texture.ShownHeights());
    const Geometry whole = Forms::Extrude(Forms::Rectangle(size), 0, {});

    for (const MeshVertex& vertex : trimmed.Vertices) {
        EXPECT_EQ(vertex.Normal, whole.Vertices.front().Normal);
        // The rectangle is centred on the origin, so with a width of 6 an x of -3 maps to 0 and 3
        // maps to 1. Trimming must keep this relation, or the picture would slide or stretch.
        EXPECT_NEAR(vertex.Uv.x, vertex.Position.x / size.x + 0.5f, 1e-5f);
        EXPECT_NEAR(vertex.Uv.y, vertex.Position.y / size.y + 0.5f, 1e-5f);
    }
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            if (texture.GetPicture().At(x, y).A == 0) continue;
            // The half aims at the centre of the pixel: column 20 becomes 20.5 / 128 = 0.16.
            ASSERT_TRUE(Covers(trimmed, (Vec2(x, y) + 0.5f) / static_cast<float>(kSide))) << x << ", " << y;
        }
    }
    // The sky above the block and the gap between the two are left out.
    EXPECT_FALSE(Covers(trimmed, {0.8f, 0.9f}));
    EXPECT_FALSE(Covers(trimmed, {0.5f, 0.5f}));
}

TEST(FormsTest, ATrimmedRectangleKeepsEveryCopyOfARepeatedPictureWhereverItStarts) {
    const Texture texture = Skyline();
    for (const float shift : {0.f, 0.3f, 0.95f}) {
        const float repeats = 2.5f;
        const Geometry trimmed = Forms::TrimmedRectangle({6, 3}, texture.ShownHeights(), repeats, shift);
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                if (texture.GetPicture().At(x, y).A == 0) continue;
                const Vec2 inPicture = (Vec2(x, y) + 0.5f) / static_cast<float>(kSide);
                // Copies before and after the visible range are tried too, since a shift can leave
                // part of a copy at either end.
                for (float copy = -1; copy <= repeats + 1; ++copy) {
                    // Coordinates run from 0 to 1 over the whole rectangle, not over one copy.
                    // With a shift of 0.3, the spire at 0.16 in copy 1 lies at (0.16 + 1 - 0.3) /
                    // 2.5 = 0.34.
                    const float across = (inPicture.x + copy - shift) / repeats;
                    if (across <= 0 || across >= 1) continue;
                    ASSERT_TRUE(Covers(trimmed, {across, inPicture.y})) << shift << ": " << x << ", " << y;
                }
            }
        }
        // The gap between the spire and the block of the first whole copy is left out.
        EXPECT_FALSE(Covers(trimmed, {(1.5f - shift) / repeats, 0.5f})) << shift;
    }
}

TEST(FormsTest, AClearPictureLeavesNothingAndAFullOneTheWholeRectangle) {
    EXPECT_TRUE(Forms::TrimmedRectangle({1, 1}, Texture(Picture(64, 64)).ShownHeights()).Indices.empty());

    const Geometry full = Forms::TrimmedRectangle({1, 1}, Texture(Picture(64, 64, kInk)).ShownHeights());
    // The corners are taken slightly inside the rectangle, so rounding on its very edge cannot
    // decide the result.
    for (const Vec2& corner : {Vec2(0.001f), Vec2(0.999f), Vec2(0.001f, 0.999f), Vec2(0.999f, 0.001f)}) {
        EXPECT_TRUE(Covers(full, corner));
    }
}

}  // namespace
}  // namespace wf
