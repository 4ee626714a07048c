#include "engine/render/triangle_culler.h"

#include <gmock/gmock.h>

#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/forms.h"
#include "engine/render/graphics.h"
#include "engine/render/lighting.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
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
        for (MeshVertex vertex : box.Vertices) {
            vertex.Position = Vec3(place * Vec4(vertex.Position, 1));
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
                const bool isPart =
                    culler.Select(viewpoint, localToWorld, material->State().IsTwoSided, mesh.Indices(), selection);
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
        culler.Select(Looking(inPerspective), Mat4(1), isTwoSided, indices, selection);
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
    EXPECT_FALSE(culler.Select(far, Mat4(1), true, indices, selection));
    EXPECT_EQ(selection.size(), indices.size());
}

}  // namespace
}  // namespace wf
