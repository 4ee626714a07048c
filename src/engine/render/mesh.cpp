#include "engine/render/mesh.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>

#include <GLES3/gl3.h>

#include "engine/render/gpu_device.h"

namespace wf {
namespace {

template <class T>
GpuObject CreateBuffer(GLenum role, const std::vector<T>& items) {
    GpuObject buffer(GpuObjectKind::Buffer);
    glBindBuffer(role, buffer.Id());
    glBufferData(role, std::span(items).size_bytes(), items.data(), GL_STATIC_DRAW);
    return buffer;
}

Bounds Enclose(const std::vector<MeshVertex>& vertices) {
    if (vertices.empty()) return {};
    Bounds bounds{vertices.front().Position, vertices.front().Position};
    for (const MeshVertex& vertex : vertices) bounds.Encapsulate(vertex.Position);
    return bounds;
}

/// How far a corner may stray from the plane, as a share of the mesh's size, and still count as lying in it.
constexpr float kFlatness = 1e-4f;

std::optional<Mesh::Plane> FindPlane(const Geometry& geometry, const Bounds& bounds) {
    const float tolerance = kFlatness * std::max(glm::length(bounds.Size()), 1e-3f);
    std::optional<Mesh::Plane> plane;
    for (std::size_t i = 0; i + 2 < geometry.Indices.size(); i += 3) {
        const MeshVertex& a = geometry.Vertices[geometry.Indices[i]];
        const MeshVertex& b = geometry.Vertices[geometry.Indices[i + 1]];
        const MeshVertex& c = geometry.Vertices[geometry.Indices[i + 2]];
        const Vec3 along = b.Position - a.Position;
        const Vec3 across = c.Position - a.Position;
        const Vec3 normal = glm::cross(along, across);
        const float doubleArea = glm::length(normal);
        if (doubleArea <= tolerance * tolerance) continue;
        if (!plane) plane = Mesh::Plane{normal / doubleArea, glm::dot(normal / doubleArea, a.Position)};
        for (const Vec3& corner : {a.Position, b.Position, c.Position}) {
            if (std::abs(glm::dot(plane->Normal, corner) - plane->Offset) > tolerance) return std::nullopt;
        }
        // The gradient of a coordinate within the triangle: it changes by du along one edge and dv along the other.
        const float squared = doubleArea * doubleArea;
        const Vec3 fromAlong = glm::cross(across, normal) / squared;
        const Vec3 fromAcross = glm::cross(normal, along) / squared;
        const Vec2 alongUv = b.Uv - a.Uv;
        const Vec2 acrossUv = c.Uv - a.Uv;
        const Vec3 gradientU = alongUv.x * fromAlong + acrossUv.x * fromAcross;
        const Vec3 gradientV = alongUv.y * fromAlong + acrossUv.y * fromAcross;
        plane->UvPerUnit = glm::max(plane->UvPerUnit, Vec2(glm::length(gradientU), glm::length(gradientV)));
        plane->UvSkew = std::max(plane->UvSkew, std::abs(glm::dot(gradientU, gradientV)));
    }
    return plane;
}

}  // namespace

Mesh::Mesh(Geometry source)
    : geometry(std::move(source)), bounds(Enclose(geometry.Vertices)), plane(FindPlane(geometry, bounds)) {}

void Mesh::SetPaintUvs(std::vector<Vec2> uvs) {
    paintUvs = std::move(uvs);
    paintUvs.resize(geometry.Vertices.size());
    vertexArray = {};
}

void Mesh::Bind() const {
    if (!vertexArray) Upload();
    glBindVertexArray(vertexArray.Id());
}

void Mesh::Upload() const {
    vertexArray = GpuObject(GpuObjectKind::VertexArray);
    glBindVertexArray(vertexArray.Id());
    indexBuffer = CreateBuffer(GL_ELEMENT_ARRAY_BUFFER, geometry.Indices);
    vertexBuffer = CreateBuffer(GL_ARRAY_BUFFER, geometry.Vertices);

    constexpr std::size_t kStride = sizeof(MeshVertex);
    FeedFloats(VertexSlot::Position, 3, kStride, offsetof(MeshVertex, Position));
    FeedFloats(VertexSlot::Normal, 3, kStride, offsetof(MeshVertex, Normal));
    FeedFloats(VertexSlot::Uv, 2, kStride, offsetof(MeshVertex, Uv));
    FeedPixel(VertexSlot::Tint, kStride, offsetof(MeshVertex, Tint));
    FeedPixel(VertexSlot::Glow, kStride, offsetof(MeshVertex, Glow));
    FeedFloats(VertexSlot::Emission, 1, kStride, offsetof(MeshVertex, Emission));
    if (paintUvs.empty()) return;
    paintUvBuffer = CreateBuffer(GL_ARRAY_BUFFER, paintUvs);
    FeedFloats(VertexSlot::PaintUv, 2, sizeof(Vec2), 0);
}

}  // namespace wf
