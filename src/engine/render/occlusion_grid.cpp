#include "engine/render/occlusion_grid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace wf {
namespace {

constexpr float kUncovered = std::numeric_limits<float>::infinity();
/// Nearer than this to the camera, or nearer than its near plane, a corner is not projected: the face or box then
/// counts for nothing, since the device cuts away what lies before that plane.
constexpr float kNearest = 0.05f;
/// A box must lie this much further off than a face to count as behind it, against rounding.
constexpr float kBehind = 0.01f;

struct Projected {
    Vec2 Point;
    float Depth;
};

std::optional<Projected> Project(const Viewpoint& viewpoint, const Vec3& point) {
    const float depth = glm::dot(point - viewpoint.Position, viewpoint.Forward);
    const Vec4 clip = viewpoint.ViewProjection * Vec4(point, 1);
    if (depth < kNearest || clip.w < kNearest || clip.z < -clip.w) return std::nullopt;
    return Projected{Vec2(clip) / clip.w, depth};
}

/// Twice the signed area of the triangle, positive when it turns counter-clockwise.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

}  // namespace

OcclusionGrid::OcclusionGrid(const Viewpoint& viewpoint)
    : viewpoint(viewpoint), cover(kColumns * kRows, kUncovered), isUsable(viewpoint.HalfView != Vec2(0)) {}

void OcclusionGrid::AddBox(const std::array<Vec3, 8>& corners) {
    if (!isUsable) return;
    // Each face as four corners round it; whichever way it turns on the screen, only its inside counts.
    static constexpr std::array<std::array<int, 4>, 6> kFaces = {{
        {0, 1, 3, 2},
        {4, 5, 7, 6},
        {0, 1, 5, 4},
        {2, 3, 7, 6},
        {0, 2, 6, 4},
        {1, 3, 7, 5},
    }};
    Vec3 center(0);
    for (const Vec3& corner : corners) center += corner / 8.f;
    for (const auto& face : kFaces) {
        const std::array<Vec3, 4> round = {corners[face[0]], corners[face[1]], corners[face[2]], corners[face[3]]};
        // Only a face that the camera sees from outside is drawn; from within the box none is.
        const Vec3 middle = (round[0] + round[1] + round[2] + round[3]) / 4.f;
        if (glm::dot(middle - center, viewpoint.Position - middle) <= 0) continue;
        AddFace(round);
    }
}

void OcclusionGrid::AddFace(const std::array<Vec3, 4>& corners) {
    std::array<Vec2, 4> points;
    float farthest = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const std::optional<Projected> projected = Project(viewpoint, corners[i]);
        if (!projected) return;
        points[i] = projected->Point;
        farthest = std::max(farthest, projected->Depth);
    }
    // A convex face holds a point where the point lies on the same side of all four edges.
    const float turning = Turn(points[0], points[1], points[2]);
    if (turning == 0) return;
    const auto isInside = [&](Vec2 point) {
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (Turn(points[i], points[(i + 1) % points.size()], point) * turning < 0) return false;
        }
        return true;
    };
    // The cells wholly inside: a cell's corners inside a convex face put the whole cell inside it.
    Vec2 low = points[0], high = points[0];
    for (const Vec2& point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    const auto [first, last] = CellsOver(low, high);
    // A pixel more all round, so that no pixel of the cell is left to how the device draws an edge.
    const Vec2 pixel = viewpoint.PixelSlope / viewpoint.HalfView;
    for (int row = first.y; row < last.y; ++row) {
        for (int column = first.x; column < last.x; ++column) {
            const Vec2 from = Vec2(column, row) / kCells * 2.f - 1.f - pixel;
            const Vec2 to = Vec2(column + 1, row + 1) / kCells * 2.f - 1.f + pixel;
            if (!isInside(from) || !isInside(to) || !isInside({from.x, to.y}) || !isInside({to.x, from.y})) continue;
            float& depth = cover[row * kColumns + column];
            depth = std::min(depth, farthest);
        }
    }
}

std::pair<glm::ivec2, glm::ivec2> OcclusionGrid::CellsOver(Vec2 low, Vec2 high) {
    const glm::ivec2 first(glm::floor((low + 1.f) / 2.f * kCells));
    const glm::ivec2 last(glm::ceil((high + 1.f) / 2.f * kCells));
    return {glm::max(first, glm::ivec2(0)), glm::min(last, glm::ivec2(kColumns, kRows))};
}

bool OcclusionGrid::Hides(const Bounds& worldBox) const {
    if (!isUsable) return false;
    float nearest = kUncovered;
    Vec2 low(kUncovered), high(-kUncovered);
    for (int i = 0; i < 8; ++i) {
        const std::optional<Projected> projected = Project(viewpoint, worldBox.Corner(i));
        if (!projected) return false;
        nearest = std::min(nearest, projected->Depth);
        low = glm::min(low, projected->Point);
        high = glm::max(high, projected->Point);
    }
    const auto [first, last] = CellsOver(low, high);
    // Off the screen it is out of view, which the frustum decides.
    if (first.x >= last.x || first.y >= last.y) return false;
    for (int row = first.y; row < last.y; ++row) {
        for (int column = first.x; column < last.x; ++column) {
            if (!(cover[row * kColumns + column] + kBehind < nearest)) return false;
        }
    }
    return true;
}

}  // namespace wf
