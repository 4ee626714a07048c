/*
 * Collects vertices and indices on the CPU and hands them to a render pass in one draw per run of
 * equal style. Each way of adding shapes goes through `AddVertices`, which applies the current
 * transform, and then appends indices into the shared vertex list. A change of style, an explicit
 * flush or the destructor ends the run.
 */
#include "engine/render/batch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/render/render_pass.h"

namespace wf {
namespace {

constexpr std::uint32_t kQuadCorners = 4;

// Textures and materials are compared by address, so a change inside a material does not end the
// run.
bool IsSame(const BatchStyle& a, const BatchStyle& b) {
    return a.MainTexture == b.MainTexture && a.CustomMaterial == b.CustomMaterial && a.Blend == b.Blend &&
           a.Scissor == b.Scissor;
}

}  // namespace

// `pass` refers to what `ownPass` holds, so `ownPass` must stay declared ahead of it in the class.
Batch::Batch() : ownPass(std::make_unique<RenderPass>(nullptr)), pass(*ownPass) {}

Batch::Batch(RenderTexture& target) : ownPass(std::make_unique<RenderPass>(&target)), pass(*ownPass) {}

// `ownPass` stays null here; the borrowed pass must outlive the batch, whose destructor still
// draws into it.
Batch::Batch(RenderPass& pass) : isInPixels(false), pass(pass) {}

Batch::~Batch() {
    Flush();
}

void Batch::SetStyle(const BatchStyle& value) {
    if (IsSame(style, value)) return;
    // Has to come before the assignment, since the waiting triangles are drawn with the old
    // `style`.
    Flush();
    style = value;
}

void Batch::AddTriangles(std::span<const BatchVertex> corners, std::span<const std::uint32_t> triangles) {
    const std::uint32_t first = AddVertices(corners);
    if (!style.Scissor || !isInPixels) {
        for (std::uint32_t index : triangles) indices.push_back(first + index);
        return;
    }
    const Vec2 low = style.Scissor->Min();
    const Vec2 high = style.Scissor->Max();
    for (size_t i = 0; i + 3 <= triangles.size(); i += 3) {
        // These positions are already transformed, so they compare directly with the scissor. With
        // a scissor from x = 10 to 20, corners at 2, 5 and 9 are dropped, while a corner at
        // exactly 10 keeps the triangle.
        const Vec3& a = vertices[first + triangles[i]].Position;
        const Vec3& b = vertices[first + triangles[i + 1]].Position;
        const Vec3& c = vertices[first + triangles[i + 2]].Position;
        const bool isOutside = std::max({a.x, b.x, c.x}) < low.x || std::min({a.x, b.x, c.x}) > high.x ||
                               std::max({a.y, b.y, c.y}) < low.y || std::min({a.y, b.y, c.y}) > high.y;
        if (isOutside) continue;
        indices.insert(indices.end(), {first + triangles[i], first + triangles[i + 1], first + triangles[i + 2]});
    }
}

std::optional<Rect> Batch::UntransformedArea(const Rect& scissor) const {
    if (!isInPixels) return std::nullopt;
    if (!transform) return scissor;
    // Only x and y of the plane z = 0 reach the screen: an affine map of the plane, whatever the matrix does to z.
    const Mat4& m = *transform;
    const glm::mat2 linear(m[0][0], m[0][1], m[1][0], m[1][1]);
    constexpr float kEdgeOn = 1e-6f;
    if (std::abs(glm::determinant(linear)) < kEdgeOn) return std::nullopt;
    const glm::mat2 inverse = glm::inverse(linear);
    const Vec2 offset(m[3][0], m[3][1]);
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (const Vec2& corner :
         {scissor.Min(), scissor.Max(), Vec2(scissor.x, scissor.Max().y), Vec2(scissor.Max().x, scissor.y)}) {
        // Undoes the move, then the linear part. With a scale of 2 and an offset of 10, scissor
        // edges at 10 and 30 become 0 and 10. Under a rotation the result is the box around the
        // turned scissor, hence all four corners.
        const Vec2 local = inverse * (corner - offset);
        low = glm::min(low, local);
        high = glm::max(high, local);
    }
    return Rect::FromCorners(low, high);
}

void Batch::AddQuads(std::span<const BatchVertex> corners) {
    // Starts at the first new vertex. One to three corners left over get no indices.
    for (std::uint32_t i = AddVertices(corners); i + kQuadCorners <= vertices.size(); i += kQuadCorners) {
        indices.insert(indices.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
    }
}

void Batch::AddRect(const Rect& rect, const Color& tint) {
    const Pixel pixel = Pixel::From(tint);
    const Vec2 low = rect.Min();
    const Vec2 high = rect.Max();
    AddQuads(std::array{BatchVertex{{low.x, low.y, 0}, {0, 0}, pixel}, BatchVertex{{high.x, low.y, 0}, {1, 0}, pixel},
                        BatchVertex{{high.x, high.y, 0}, {1, 1}, pixel},
                        BatchVertex{{low.x, high.y, 0}, {0, 1}, pixel}});
}

void Batch::Flush() {
    // Vertices may be waiting without indices when each triangle was culled; they are dropped
    // without a draw.
    if (!indices.empty()) pass.Draw(vertices, indices, style);
    vertices.clear();
    indices.clear();
}

std::uint32_t Batch::AddVertices(std::span<const BatchVertex> corners) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    if (!transform) return first;
    // Only the new vertices are touched, as earlier ones already carry the transform they were
    // added with.
    for (BatchVertex& vertex : std::span(vertices).subspan(first)) {
        vertex.Position = Vec3(*transform * Vec4(vertex.Position, 1));
    }
    return first;
}

}  // namespace wf
