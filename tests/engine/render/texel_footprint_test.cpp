/*
 * Checks the upper bound that MostTexelsPerPixel gives for a flat mesh against a brute-force
 * measurement, then checks real draws that depend on mipmapping. Looking sets up a view and
 * Rectangle a flat face. MeasuredTexelsPerPixel sends rays through neighbouring pixels, has
 * UvAlong turn them into texture coordinates and keeps the longest step in texels. The bound must
 * lie between that measurement and a small multiple of it, or be infinite where none can be given.
 * The last test reads the screen back and compares mipmapped with linear filtering.
 */
#include "engine/render/texel_footprint.h"

#include <gmock/gmock.h>

#include <cmath>
#include <optional>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/forms.h"
#include "engine/render/graphics.h"
#include "engine/render/lighting.h"
#include "engine/render/render_pass.h"
#include "engine/render/stock_materials.h"
#include "engine/render/texture.h"
#include "support/drawing_test.h"

namespace wf {
namespace {

constexpr Vec2 kScreen(720, 1280);
constexpr Vec2 kTexels(256, 128);

/// From the origin along +Z, as a camera with a vertical field of view of `degrees` sees a screen of `size`.
Viewpoint Looking(float degrees, Vec2 size) {
    constexpr float kNear = 0.5f;
    Viewpoint viewpoint;
    // HalfView holds the tangents of the half angles, which are slopes at distance 1. For 50
    // degrees and 720 by 1280 that is 0.466 up and 0.466 * 0.5625 = 0.262 across. Both axes then
    // give the same PixelSlope, about 0.00073 a pixel.
    viewpoint.HalfView = Vec2(size.x / size.y, 1) * std::tan(glm::radians(degrees) / 2);
    viewpoint.PixelSlope = 2.f * viewpoint.HalfView / size;
    // The frustum's sides are measured on the near plane, so the slopes are scaled by its
    // distance. Without this the matrix and HalfView would describe different fields of view.
    const Vec2 half = viewpoint.HalfView * kNear;
    viewpoint.ViewProjection = glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, kNear, 500.f);
    return viewpoint;
}

Mesh Rectangle(Vec2 size) {
    // A depth of 0 keeps the shape in one plane, so the tests may dereference Plane().
    return Mesh(Forms::Extrude(Forms::Rectangle(size), 0, {}));
}

/// The texture coordinate where a ray meets the mesh, found in its triangles.
std::optional<Vec2> UvAlong(const Mesh& mesh, const Mat4& localToWorld, Vec3 direction) {
    // The ray goes into the mesh's space instead of the triangles into the world. With w = 1 the
    // origin takes the translation, with w = 0 the direction does not. The direction keeps its
    // scaled length, so `distance` is the same ray parameter in both spaces.
    const Mat4 toLocal = glm::inverse(localToWorld);
    const Vec3 from(toLocal * Vec4(0, 0, 0, 1));
    const Vec3 way(toLocal * Vec4(direction, 0));
    const auto& vertices = mesh.Vertices();
    const auto& indices = mesh.Indices();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const MeshVertex& a = vertices[indices[i]];
        const MeshVertex& b = vertices[indices[i + 1]];
        const MeshVertex& c = vertices[indices[i + 2]];
        const Vec3 along = b.Position - a.Position;
        const Vec3 across = c.Position - a.Position;
        const Vec3 normal = glm::cross(along, across);
        const float facing = glm::dot(normal, way);
        // The ray runs along the triangle's plane, or the triangle has no area, and the division
        // below would blow up.
        if (std::abs(facing) < 1e-9f) continue;
        const float distance = glm::dot(normal, a.Position - from) / facing;
        if (distance <= 0) continue;
        const Vec3 point = from + way * distance - a.Position;
        const float squared = glm::dot(normal, normal);
        // Barycentric weights of b and c. For a = (0, 0), b = (2, 0), c = (0, 2) and a hit at
        // (0.5, 1), the normal is (0, 0, 4) and its square 16, so s = 4 / 16 = 0.25 and t = 8 / 16
        // = 0.5.
        const float s = glm::dot(glm::cross(point, across), normal) / squared;
        const float t = glm::dot(glm::cross(along, point), normal) / squared;
        if (s < 0 || t < 0 || s + t > 1) continue;
        // The first hit in index order is returned, not the nearest, which is enough for a flat
        // mesh whose triangles do not overlap.
        return a.Uv + s * (b.Uv - a.Uv) + t * (c.Uv - a.Uv);
    }
    return std::nullopt;
}

/// The most texels that a pixel spans, as the device reckons it (the longer of its steps right and up), measured
/// between neighbouring pixels over a grid of them.
float MeasuredTexelsPerPixel(const Mesh& mesh, const Mat4& localToWorld, const Viewpoint& viewpoint) {
    // Thins out the pixels that are sampled, to 90 by 160 of them. The neighbours compared are
    // still one pixel apart, so the step does not scale the result.
    constexpr int kStep = 8;
    const auto ray = [&](Vec2 pixel) {
        // Half a pixel is added to pass through the pixel's centre; pixel (0, 0) is at the lower
        // left.
        const Vec2 slope = -viewpoint.HalfView + (pixel + 0.5f) * viewpoint.PixelSlope;
        return viewpoint.Forward + slope.x * viewpoint.Right + slope.y * viewpoint.Up;
    };
    float most = 0;
    for (float y = 0; y + 1 < kScreen.y; y += kStep) {
        for (float x = 0; x + 1 < kScreen.x; x += kStep) {
            const auto here = UvAlong(mesh, localToWorld, ray({x, y}));
            const auto right = UvAlong(mesh, localToWorld, ray({x + 1, y}));
            const auto up = UvAlong(mesh, localToWorld, ray({x, y + 1}));
            // A difference needs three hits, so pixels at the rim of the mesh are skipped. If no
            // pixel qualifies, the result stays 0.
            if (!here || !right || !up) continue;
            most = std::max({most, glm::length((*right - *here) * kTexels), glm::length((*up - *here) * kTexels)});
        }
    }
    return most;
}

TEST(TexelFootprintTest, OnlyAMeshInOnePlaneHasOneWithTheSteepestChangeOfItsCoordinates) {
    const Mesh face = Rectangle({4, 2});
    ASSERT_TRUE(face.Plane());
    EXPECT_NEAR(std::abs(face.Plane()->Normal.z), 1, 1e-6f);
    // The coordinates run from 0 to 1 over 4 by 2 units, hence 1 / 4 and 1 / 2.
    EXPECT_NEAR(face.Plane()->UvPerUnit.x, 0.25f, 1e-6f);
    EXPECT_NEAR(face.Plane()->UvPerUnit.y, 0.5f, 1e-6f);
    EXPECT_NEAR(face.Plane()->UvSkew, 0, 1e-6f);

    // Paint may be laid over the face at a finer scale than its picture, and sampled there.
    Mesh painted = Rectangle({4, 2});
    std::vector<Vec2> paintUvs;
    // Three times as steep in v gives 3 * 0.5 = 1.5 there, while u stays at 0.25. The plane must
    // report the steeper of the picture's and the paint's coordinates on each axis.
    for (const MeshVertex& vertex : painted.Vertices()) paintUvs.push_back(vertex.Uv * Vec2(1, 3));
    painted.SetPaintUvs(std::move(paintUvs));
    EXPECT_NEAR(painted.Plane()->UvPerUnit.x, 0.25f, 1e-6f);
    EXPECT_NEAR(painted.Plane()->UvPerUnit.y, 1.5f, 1e-6f);

    // Trimming leaves the shape flat. A box with depth has sides in other planes, and empty
    // geometry has no plane at all.
    const Vec2 shown[] = {{0, 1}, {1, 0}, {0.2f, 0.6f}};
    EXPECT_TRUE(Mesh(Forms::TrimmedRectangle({3, 1}, shown)).Plane());
    EXPECT_FALSE(Mesh(Forms::Extrude(Forms::Rectangle({1, 1}), 1, {})).Plane());
    EXPECT_FALSE(Mesh(Geometry{}).Plane());
}

// For the facing case a pixel spans 30 * 0.00073 = 0.0219 units, and 256 texels over 8 units make
// 32 a unit, so about 0.7 texels are measured and the bound may be at most 1.2 times that.
TEST(TexelFootprintTest, TheBoundIsNeverShortOfWhatAPixelSpansAndCloseWhereThePictureFacesTheView) {
    struct Case {
        const char* name;
        Mat4 placement;
        // How many times the measured value the bound may reach; the tilted placements are allowed
        // more slack.
        float loosest;
    };
    const Case cases[] = {
        {"facing", ComposeMatrix({1, 2, 30}, Quat(1, 0, 0, 0), Vec3(1)), 1.2f},
        {"turned", ComposeMatrix({-3, 0, 25}, FromEuler({0, 50, 0}), Vec3(1)), 1.6f},
        {"lying below", ComposeMatrix({0, -4, 12}, FromEuler({80, 0, 0}), Vec3(1)), 2.5f},
        {"stretched and turned", ComposeMatrix({2, 1, 20}, FromEuler({10, -30, 5}), Vec3(3, 0.5f, 1)), 3},
    };
    const Viewpoint viewpoint = Looking(50, kScreen);
    const Mesh face = Rectangle({8, 6});
    for (const Case& c : cases) {
        const float measured = MeasuredTexelsPerPixel(face, c.placement, viewpoint);
        // A measurement of 0 means that no ray hit, and the lower check would then prove nothing.
        ASSERT_GT(measured, 0) << c.name;
        const float bound = MostTexelsPerPixel(*face.Plane(), face.LocalBounds(), c.placement, kTexels, viewpoint);
        EXPECT_GE(bound, measured) << c.name;
        EXPECT_LE(bound, measured * c.loosest) << c.name;
    }
}

TEST(TexelFootprintTest, APlaneThatMayBeSeenEdgeOnOrAViewWithoutPerspectiveHasNoBound) {
    const Mesh ground = Rectangle({200, 200});
    // Pitched by 90 degrees, the ground lies level 2 units below the camera and reaches from z =
    // -10 to z = 190, so it passes under the viewer.
    const Mat4 underfoot = ComposeMatrix({0, -2, 90}, FromEuler({90, 0, 0}), Vec3(1));
    EXPECT_TRUE(std::isinf(
        MostTexelsPerPixel(*ground.Plane(), ground.LocalBounds(), underfoot, kTexels, Looking(50, kScreen))));

    // This face looks straight at the camera, so the missing perspective alone accounts for the
    // infinite result.
    const Mesh face = Rectangle({2, 2});
    const Mat4 ahead = ComposeMatrix({0, 0, 10}, Quat(1, 0, 0, 0), Vec3(1));
    EXPECT_TRUE(std::isinf(MostTexelsPerPixel(*face.Plane(), face.LocalBounds(), ahead, kTexels, Viewpoint{})));
}

/// Squares of one texel, which the smaller sizes of the picture blend to grey.
std::shared_ptr<Texture> Checkers(TextureFilter filter) {
    // The side of the picture, not the fixture's kSide, which is the side of the screen in the
    // test below.
    constexpr int kSide = 16;
    Picture picture(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) picture.At(x, y) = (x + y) % 2 ? kWhitePixel : Pixel{0, 0, 0, 255};
    }
    return std::make_shared<Texture>(std::move(picture), filter);
}

using TexelFootprintDrawingTest = DrawingTest;

TEST_F(TexelFootprintDrawingTest, APictureThatNoPixelShrinksLooksAsItsFullSizeAndAShrunkOneStillTakesASmallerSize) {
    // No sun and the same white from every side, so that shading adds no differences of its own.
    Lighting lighting{.SunColor = Color::Black,
                      .AmbientSky = Color::White,
                      .AmbientEquator = Color::White,
                      .AmbientGround = Color::White};
    const Viewpoint viewpoint = Looking(90, Vec2(kSide));
    const Mesh face = Rectangle({0.5f, 0.5f});
    const auto draw = [&](TextureFilter filter, float distance) {
        const auto texture = Checkers(filter);
        const auto material = StockMaterials::Scenery(Surface::Opaque, texture, TextureWrap::Clamp);
        {
            // The pass ends with this inner scope, before the screen is read.
            RenderPass pass(nullptr, viewpoint, lighting);
            pass.Clear(Color::Black);
            pass.Draw(face, *material, ComposeMatrix({0.01f, 0.02f, distance}, Quat(1, 0, 0, 0), Vec3(1)));
        }
        return Graphics::ReadScreen();
    };
    // 32 texels a unit, and a pixel spans 1/32 of a unit at a distance of 1: as many texels as the distance.
    EXPECT_EQ(draw(TextureFilter::Mipmapped, 1.2f), draw(TextureFilter::Linear, 1.2f));
    // Six texels a pixel is about 2.6 halvings, where the squares have blended to grey, while
    // linear filtering still reads the full-size black and white. The face is then under three
    // pixels wide, so few pixels carry the difference.
    EXPECT_NE(draw(TextureFilter::Mipmapped, 6), draw(TextureFilter::Linear, 6));
}

}  // namespace
}  // namespace wf
