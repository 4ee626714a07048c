#include "engine/render/triangle_culler.h"

#include <gmock/gmock.h>

#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/forms.h"
#include "engine/render/graphics.h"
#include "engine/render/lighting.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/occlusion_grid.h"
#include "engine/render/render_pass.h"
#include "engine/render/stock_materials.h"
#include "support/drawing_test.h"

namespace wf {
namespace {

/// From the origin along +Z, with a field of view of 60 degrees.
Viewpoint Looking(bool inPerspective) {
    constexpr float kNear = 0.5f;
    constexpr float kFar = 100;
    Viewpoint viewpoint;
    const float half = kNear * std::tan(glm::radians(30.f));
    if (inPerspective) {
        viewpoint.HalfView = Vec2(half / kNear);
        viewpoint.PixelSlope = 2.f * viewpoint.HalfView / Vec2(DrawingTest::kSide);
        viewpoint.ViewProjection = glm::frustumLH_NO(-half, half, -half, half, kNear, kFar);
    } else {
        viewpoint.ViewProjection = glm::orthoLH_NO(-4.f, 4.f, -4.f, 4.f, kNear, kFar);
    }
    return viewpoint;
}

struct Scene {
    Geometry Shapes;
    std::vector<TriangleCuller::Part> Parts;
};

/// Boxes of every size round the camera: in view, across the edge of the view, beside it, behind it and cut by the
/// near plane, each a part of its own, turned every way.
Scene Boxes() {
    Scene scene;
    int turn = 0;
    for (const Vec3& at : {Vec3(0, 0, 4), Vec3(-1.5f, 0.8f, 6), Vec3(2.2f, -1, 5), Vec3(6, 0, 3), Vec3(0, 0, -3),
                           Vec3(0.3f, -0.4f, 0.6f), Vec3(-0.6f, 1.2f, 9), Vec3(1, 1, 12)}) {
        const Geometry box = Forms::Extrude(Forms::Rectangle({1.2f, 0.7f}), 0.9f, {});
        const float step = static_cast<float>(++turn);
        const Mat4 place = ComposeMatrix(at, glm::angleAxis(0.7f * step, Normalized({1, 2, 3})), Vec3(1 + 0.1f * step));
        const auto firstVertex = static_cast<std::uint32_t>(scene.Shapes.Vertices.size());
        const auto firstIndex = static_cast<std::uint32_t>(scene.Shapes.Indices.size());
        const Vec3 corner(place * Vec4(box.Vertices.front().Position, 1));
        Bounds bounds{corner, corner};
        // A colour of its own, so that a box left out shows.
        const auto shade = static_cast<std::uint8_t>(40 + 25 * turn);
        for (MeshVertex vertex : box.Vertices) {
            vertex.Position = Vec3(place * Vec4(vertex.Position, 1));
            vertex.Tint = {shade, static_cast<std::uint8_t>(255 - shade), 128, 255};
            bounds.Encapsulate(vertex.Position);
            scene.Shapes.Vertices.push_back(vertex);
        }
        for (const std::uint32_t index : box.Indices) scene.Shapes.Indices.push_back(firstVertex + index);
        scene.Parts.push_back({bounds, firstIndex, static_cast<std::uint32_t>(box.Indices.size())});
    }
    return scene;
}

using TriangleCullerTest = DrawingTest;

TEST_F(TriangleCullerTest, WhatIsLeftOutChangesNoPixelUnderAnyTransformMirroredOrNot) {
    const Scene scene = Boxes();
    const TriangleCuller culler(scene.Shapes, scene.Parts);
    const Mesh mesh(scene.Shapes);
    const Lighting lighting{.SunColor = Color::Black,
                            .AmbientSky = Color::White,
                            .AmbientEquator = Color::White,
                            .AmbientGround = Color::White};
    const std::shared_ptr<Material>& oneSided = StockMaterials::Scenery(Surface::Opaque, nullptr, TextureWrap::Clamp);
    auto twoSided = std::make_shared<Material>(*oneSided);
    twoSided->SetState({.IsTwoSided = true});

    const auto draw = [&](const Viewpoint& viewpoint, const Material& material, const Mat4& localToWorld,
                          const std::vector<std::uint32_t>* selection) {
        {
            RenderPass pass(nullptr, viewpoint, lighting);
            pass.Clear(Color::Black);
            if (selection) {
                pass.Draw(mesh, material, localToWorld, *selection);
            } else {
                pass.Draw(mesh, material, localToWorld);
            }
        }
        return Graphics::ReadScreen();
    };

    const Mat4 turned = ComposeMatrix({0.2f, -0.1f, 0.5f}, glm::angleAxis(0.3f, Normalized({0, 1, 0.2f})), Vec3(1));
    const Mat4 mirrored = ComposeMatrix({0.4f, 0, 1}, Quat(1, 0, 0, 0), {-1, 1.1f, 0.9f});
    for (const bool inPerspective : {true, false}) {
        for (const Material* material : {oneSided.get(), twoSided.get()}) {
            for (const Mat4& localToWorld : {Mat4(1), turned, mirrored}) {
                const Viewpoint viewpoint = Looking(inPerspective);
                std::vector<std::uint32_t> selection;
                const bool isPart = culler.Select(viewpoint, localToWorld, material->State().IsTwoSided, nullptr,
                                                  mesh.Indices(), selection);
                EXPECT_TRUE(isPart);
                EXPECT_FALSE(selection.empty());
                EXPECT_EQ(draw(viewpoint, *material, localToWorld, &selection),
                          draw(viewpoint, *material, localToWorld, nullptr));
            }
        }
    }
}

TEST_F(TriangleCullerTest, FacesAwayAreLeftOutOnlyFromAOneSidedMaterialInPerspective) {
    const Scene scene = Boxes();
    const TriangleCuller culler(scene.Shapes, scene.Parts);
    const auto& indices = scene.Shapes.Indices;
    const auto count = [&](bool inPerspective, bool isTwoSided) {
        std::vector<std::uint32_t> selection;
        culler.Select(Looking(inPerspective), Mat4(1), isTwoSided, nullptr, indices, selection);
        return selection.size() / 3;
    };
    // A box seen from outside shows at most three of its six sides.
    EXPECT_LT(count(true, false), count(true, true));
    EXPECT_EQ(count(false, false), count(false, true));
    // All in view: nothing to leave out.
    std::vector<std::uint32_t> selection;
    const Viewpoint far = [] {
        Viewpoint viewpoint = Looking(false);
        viewpoint.ViewProjection = glm::orthoLH_NO(-50.f, 50.f, -50.f, 50.f, -50.f, 50.f);
        return viewpoint;
    }();
    EXPECT_FALSE(culler.Select(far, Mat4(1), true, nullptr, indices, selection));
    EXPECT_EQ(selection.size(), indices.size());
}

/// The corners of a box of `size` about `at`, turned about the vertical, in the order of a box's bounds.
std::array<Vec3, 8> Corners(Vec3 at, Vec3 size, float turn) {
    std::array<Vec3, 8> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec3 offset = Bounds{-size / 2.f, size / 2.f}.Corner(static_cast<int>(i));
        corners[i] = at + glm::angleAxis(turn, Vec3(0, 1, 0)) * offset;
    }
    return corners;
}

Bounds Around(Vec3 at, float half) {
    return {at - half, at + half};
}

TEST(OcclusionGridTest, ABoxHidesOnlyWhatLiesWhollyBehindWhereItSurelyCovers) {
    OcclusionGrid grid(Looking(true));
    grid.AddBox(Corners({0, 0, 10}, {8, 8, 1}, 0));
    EXPECT_TRUE(grid.Hides(Around({0, 0, 20}, 1)));
    EXPECT_FALSE(grid.Hides(Around({0, 0, 5}, 1)));        // in front
    EXPECT_TRUE(grid.Hides(Around({0, 0, 10.2f}, 0.2f)));  // inside the box, behind its face
    EXPECT_FALSE(grid.Hides(Around({0, 0, 9.6f}, 0.4f)));  // reaching out of its face
    EXPECT_FALSE(grid.Hides(Around({0, 10, 20}, 1)));      // peeking over the top
    EXPECT_FALSE(grid.Hides(Around({9, 0, 20}, 1)));       // beside it
    EXPECT_FALSE(grid.Hides(Around({0, 0, -20}, 1)));      // behind the camera

    // A face that the near plane cuts hides nothing, since the device leaves out the part before the plane; nor does a
    // box round the camera, whose faces it sees from within.
    OcclusionGrid close(Looking(true));
    close.AddBox(Corners({0, 0, 0.5f}, {8, 8, 0.2f}, 0));
    close.AddBox(Corners({0, 0, 0}, {30, 30, 30}, 0));
    EXPECT_FALSE(close.Hides(Around({0, 0, 20}, 1)));

    // Turned, a box covers less than its bounds would: what lies beyond the bounds' near corners but beside the box
    // shows. Each face hides only what is behind it alone, so not what lies behind the edge between two.
    OcclusionGrid turned(Looking(true));
    turned.AddBox(Corners({0, 0, 10}, {6, 8, 6}, glm::radians(45.f)));
    EXPECT_TRUE(turned.Hides(Around({-2.5f, 0, 30}, 1)));
    EXPECT_FALSE(turned.Hides(Around({0, 0, 30}, 1)));
    EXPECT_FALSE(turned.Hides(Around({15, 0, 30}, 0.5f)));

    // Without perspective nothing is hidden.
    OcclusionGrid flat(Looking(false));
    flat.AddBox(Corners({0, 0, 10}, {8, 8, 1}, 0));
    EXPECT_FALSE(flat.Hides(Around({0, 0, 20}, 1)));
}

TEST_F(TriangleCullerTest, WhatALargeBoxHidesIsLeftOutAndNoPixelChanges) {
    Scene scene = Boxes();
    // A wall across the view, with the boxes beyond it and some before it.
    const Geometry wall = Forms::Extrude(Forms::Rectangle({8, 6}), 0.5f, {});
    const Mat4 place = ComposeMatrix({0.2f, -0.1f, 8}, glm::angleAxis(0.2f, Vec3(0, 1, 0)), Vec3(1));
    const auto firstVertex = static_cast<std::uint32_t>(scene.Shapes.Vertices.size());
    const auto firstIndex = static_cast<std::uint32_t>(scene.Shapes.Indices.size());
    const Vec3 start(place * Vec4(wall.Vertices.front().Position, 1));
    Bounds bounds{start, start};
    for (MeshVertex vertex : wall.Vertices) {
        vertex.Position = Vec3(place * Vec4(vertex.Position, 1));
        bounds.Encapsulate(vertex.Position);
        scene.Shapes.Vertices.push_back(vertex);
    }
    for (const std::uint32_t index : wall.Indices) scene.Shapes.Indices.push_back(firstVertex + index);
    std::array<Vec3, 8> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec3 corner = Bounds{{-4, -3, -0.25f}, {4, 3, 0.25f}}.Corner(static_cast<int>(i));
        corners[i] = Vec3(place * Vec4(corner, 1));
    }
    scene.Parts.push_back({bounds, firstIndex, static_cast<std::uint32_t>(wall.Indices.size()), corners});

    const TriangleCuller culler(scene.Shapes, scene.Parts);
    const Mesh mesh(scene.Shapes);
    const Viewpoint viewpoint = Looking(true);
    OcclusionGrid grid(viewpoint);
    culler.AddOccluders(grid, Mat4(1));
    std::vector<std::uint32_t> open, behind;
    culler.Select(viewpoint, Mat4(1), false, nullptr, mesh.Indices(), open);
    culler.Select(viewpoint, Mat4(1), false, &grid, mesh.Indices(), behind);
    EXPECT_LT(behind.size(), open.size());

    const Lighting lighting{.SunColor = Color::Black,
                            .AmbientSky = Color::White,
                            .AmbientEquator = Color::White,
                            .AmbientGround = Color::White};
    const auto& material = *StockMaterials::Scenery(Surface::Opaque, nullptr, TextureWrap::Clamp);
    const auto draw = [&](const std::vector<std::uint32_t>& selection) {
        {
            RenderPass pass(nullptr, viewpoint, lighting);
            pass.Clear(Color::Black);
            pass.Draw(mesh, material, Mat4(1), selection);
        }
        return Graphics::ReadScreen();
    };
    EXPECT_EQ(draw(behind), draw(open));
}

}  // namespace
}  // namespace wf
