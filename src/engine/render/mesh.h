#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/gpu_object.h"
#include "engine/render/picture.h"
#include "engine/render/texel_footprint.h"

namespace wf {

struct ResourceFile;

struct MeshVertex {
    Vec3 Position{};
    Vec3 Normal{};
    Vec2 Uv{};
    Pixel Tint = kWhitePixel;
    /// The colour taken on as the lighting's glow rises; alpha says how fully.
    Pixel Glow{};
    /// 0 is lit by the scene, 1 shows the tint as it is.
    float Emission = 0;
};

/// Triangles whose corners go counter-clockwise as seen from their front.
struct Geometry {
    std::vector<MeshVertex> Vertices;
    std::vector<std::uint32_t> Indices;
};

/// Geometry that can be drawn. It reaches the graphics device when it is first drawn.
class Mesh {
public:
    explicit Mesh(Geometry geometry);

    /// For `Resources`: a `<Mesh>` file lists shapes, which are joined.
    static std::shared_ptr<Mesh> Load(const ResourceFile& file);
    static constexpr std::string_view kExtensions[] = {".mesh"};

    const std::vector<MeshVertex>& Vertices() const { return geometry.Vertices; }
    const std::vector<std::uint32_t>& Indices() const { return geometry.Indices; }
    const Bounds& LocalBounds() const { return bounds; }
    int TriangleCount() const { return static_cast<int>(geometry.Indices.size() / 3); }
    /// Empty unless the mesh is flat. Its changes of texture coordinates are the steepest of either set.
    const std::optional<FlatPlane>& Plane() const { return plane; }

    /// A further texture coordinate for each vertex, which shaders read as `aPaintUv`.
    void SetPaintUvs(std::vector<Vec2> uvs);

    /// For the renderer: uploads what is needed and selects the mesh for drawing, all of it or only `selection`, some
    /// of its indices.
    void Bind() const;
    void Bind(std::span<const std::uint32_t> selection) const;

private:
    void Upload() const;

    Geometry geometry;
    std::vector<Vec2> paintUvs;
    Bounds bounds;
    std::optional<FlatPlane> plane;
    mutable GpuObject vertexArray;
    mutable GpuObject vertexBuffer;
    mutable GpuObject paintUvBuffer;
    mutable GpuObject indexBuffer;
    mutable GpuObject selectionBuffer;
    mutable bool holdsSelection = false;
};

}  // namespace wf
