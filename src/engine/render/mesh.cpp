/*
 * Keeps triangles in main memory and copies them into OpenGL buffers when they are first bound.
 * `vertexArray` shows whether that has been done: both `Bind` methods call `Upload` while it is
 * empty, and `SetPaintUvs` empties it so that the next `Bind` uploads everything again. A vertex
 * array also remembers one index buffer, and `holdsSelection` tells whether that is at present the
 * selection instead of the full list.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <cstddef>
#include <span>

#include <GLES3/gl3.h>

#include "engine/render/gpu_device.h"

namespace wf {
namespace {

// The buffer stays bound to `role` afterwards. `Upload` needs this, since a vertex attribute takes
// its data from the array buffer bound at the time it is set up.
template <class T>
GpuObject CreateBuffer(GLenum role, const std::vector<T>& items) {
    GpuObject buffer(GpuObjectKind::Buffer);
    glBindBuffer(role, buffer.Id());
    glBufferData(role, std::span(items).size_bytes(), items.data(), GL_STATIC_DRAW);
    return buffer;
}

Bounds Enclose(const std::vector<MeshVertex>& vertices) {
    if (vertices.empty()) return {};
    // Growing from the first vertex and not from a default box keeps the origin out of the bounds
    // of a mesh that lies away from it.
    Bounds bounds{vertices.front().Position, vertices.front().Position};
    for (const MeshVertex& vertex : vertices) bounds.Encapsulate(vertex.Position);
    return bounds;
}

}  // namespace

Mesh::Mesh(Geometry source)
    : geometry(std::move(source)),
      bounds(Enclose(geometry.Vertices)),
      plane(FindFlatPlane(std::span<const MeshVertex>(geometry.Vertices), geometry.Indices, bounds)) {}

void Mesh::SetPaintUvs(std::vector<Vec2> uvs) {
    paintUvs = std::move(uvs);
    // One entry for each vertex, whatever was passed: missing ones become zero and surplus ones
    // go, so drawing cannot read past the end of the buffer.
    paintUvs.resize(geometry.Vertices.size());
    if (plane) {
        // Either set of coordinates may sample a picture.
        std::vector<MeshVertex> painted = geometry.Vertices;
        for (std::size_t i = 0; i < painted.size(); ++i) painted[i].Uv = paintUvs[i];
        const FlatPlane paint = FindFlatPlane(std::span<const MeshVertex>(painted), geometry.Indices, bounds).value();
        plane->UvPerUnit = glm::max(plane->UvPerUnit, paint.UvPerUnit);
        plane->UvSkew = std::max(plane->UvSkew, paint.UvSkew);
    }
    vertexArray = {};
}

void Mesh::Bind() const {
    if (!vertexArray) Upload();
    glBindVertexArray(vertexArray.Id());
    if (!holdsSelection) return;
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Id());
    holdsSelection = false;
}

void Mesh::Bind(std::span<const std::uint32_t> selection) const {
    if (!vertexArray) Upload();
    glBindVertexArray(vertexArray.Id());
    if (!selectionBuffer) selectionBuffer = GpuObject(GpuObjectKind::Buffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, selectionBuffer.Id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, selection.size_bytes(), selection.data(), GL_STREAM_DRAW);
    holdsSelection = true;
}

void Mesh::Upload() const {
    vertexArray = GpuObject(GpuObjectKind::VertexArray);
    // The element buffer binding is stored in the bound vertex array, so this must come before the
    // index buffer is made.
    glBindVertexArray(vertexArray.Id());
    holdsSelection = false;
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
