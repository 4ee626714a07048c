#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/batch.h"

namespace wf {

/// The triangles of one graphic, in the local units of its rectangle. Later ones are drawn over earlier ones.
class UiMesh {
public:
    /// Empties the mesh for a build at the given sharpness.
    void Reset(float newPixelsPerUnit);

    /// Screen pixels for one unit of the canvas. Scaling an object does not change it.
    float PixelsPerUnit() const { return pixelsPerUnit; }

    /// For the triangles added from now on; null is plain colour.
    void SetTexture(std::shared_ptr<Texture> texture);

    /// Returns the index by which triangles name the vertex.
    std::uint32_t AddVertex(Vec2 position, const Color& color, Vec2 uv = {});
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void AddQuad(const Rect& rect, const Color& color, const Rect& uv = {0, 0, 1, 1});

    /// `tint` multiplies every vertex. The style's texture is replaced by the mesh's own. Under the stock material,
    /// triangles that are wholly clear are left out: they would change no pixel, yet cost as much to fill.
    void Draw(Batch& batch, BatchStyle style, const Color& tint) const;

private:
    struct Run {
        std::shared_ptr<Texture> Source{};
        std::vector<BatchVertex> Vertices{};
        std::vector<std::uint32_t> Indices{};
        bool HasColor = false;
    };

    std::vector<Run> runs{1};
    float pixelsPerUnit = 0;
};

}  // namespace wf
