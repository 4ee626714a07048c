#include "engine/render/triangle_culler.h"

#include "engine/render/frustum.h"
#include "engine/render/mesh.h"
#include "engine/render/occlusion_grid.h"
#include "engine/render/render_pass.h"

namespace wf {
namespace {

/// A triangle is left out as facing away only when the camera lies this far behind its plane, for each unit of the
/// camera's distance: nearly edge on, the device's rounding may still find a pixel of its front.
constexpr float kEdgeOnSlope = 1e-3f;

Vec4 PlaneOf(const Vec3& a, const Vec3& b, const Vec3& c) {
    const Vec3 normal = glm::cross(b - a, c - a);
    const float length = glm::length(normal);
    // Without an area the triangle shows nothing either way, and it is kept.
    if (!(length > 0)) return Vec4(0);
    const Vec3 unit = normal / length;
    return {unit, -glm::dot(unit, a)};
}

/// +1 where a triangle whose normal (by the right-hand rule) points towards a perspective camera is front-facing on the
/// screen, -1 where it is back-facing. The same for the triangles of any transform, mirrored or not, measured in its
/// own space, since the renderer turns the winding round for a mirror.
float FrontFacingSign(const Viewpoint& viewpoint) {
    // A triangle straight ahead, and the way its corners turn on the screen.
    const Vec3 a = viewpoint.Position + viewpoint.Forward;
    const Vec3 b = a + viewpoint.Right;
    const Vec3 c = a + viewpoint.Up;
    const auto onScreen = [&](const Vec3& point) {
        const Vec4 clip = viewpoint.ViewProjection * Vec4(point, 1);
        return Vec2(clip) / clip.w;
    };
    const Vec2 p = onScreen(a), q = onScreen(b), r = onScreen(c);
    const float area = (q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y);
    const float towards = glm::dot(glm::cross(b - a, c - a), viewpoint.Position - a);
    return area * towards > 0 ? 1.f : -1.f;
}

}  // namespace

TriangleCuller::TriangleCuller(const Geometry& geometry, std::vector<Part> parts) : parts(std::move(parts)) {
    const std::vector<std::uint32_t>& indices = geometry.Indices;
    planes.reserve(indices.size() / 3);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        planes.push_back(PlaneOf(geometry.Vertices[indices[i]].Position, geometry.Vertices[indices[i + 1]].Position,
                                 geometry.Vertices[indices[i + 2]].Position));
    }
}

void TriangleCuller::AddOccluders(OcclusionGrid& grid, const Mat4& localToWorld) const {
    for (const Part& part : parts) {
        if (!part.Occluder) continue;
        std::array<Vec3, 8> corners = *part.Occluder;
        for (Vec3& corner : corners) corner = Vec3(localToWorld * Vec4(corner, 1));
        grid.AddBox(corners);
    }
}

bool TriangleCuller::Select(const Viewpoint& viewpoint, const Mat4& localToWorld, bool isTwoSided,
                            const OcclusionGrid* occlusion, std::span<const std::uint32_t> indices,
                            std::vector<std::uint32_t>& selection) const {
    const Frustum frustum(viewpoint.ViewProjection * localToWorld);
    // Only a camera in perspective has a point that triangles face towards or away from.
    const bool leavesOutBacks = !isTwoSided && viewpoint.HalfView != Vec2(0);
    const Vec3 camera = Vec3(glm::inverse(localToWorld) * Vec4(viewpoint.Position, 1));
    const float front = FrontFacingSign(viewpoint);

    selection.clear();
    for (const Part& part : parts) {
        if (!frustum.Intersects(part.Box)) continue;
        if (occlusion && occlusion->Hides(part.Box.Transformed(localToWorld))) continue;
        const std::uint32_t end = part.FirstIndex + part.IndexCount;
        if (!leavesOutBacks) {
            selection.insert(selection.end(), indices.begin() + part.FirstIndex, indices.begin() + end);
            continue;
        }
        const float reach = glm::length(part.Box.Size()) / 2 + glm::distance(camera, part.Box.Center());
        const float behind = -kEdgeOnSlope * reach;
        for (std::uint32_t i = part.FirstIndex; i < end; i += 3) {
            const Vec4& plane = planes[i / 3];
            if (front * (glm::dot(Vec3(plane), camera) + plane.w) < behind) continue;
            selection.insert(selection.end(), indices.begin() + i, indices.begin() + i + 3);
        }
    }
    return selection.size() < indices.size();
}

}  // namespace wf
