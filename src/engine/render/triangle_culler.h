#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace wf {

struct Geometry;
class OcclusionGrid;
struct Viewpoint;

/// Picks the triangles of a mesh that a viewpoint may see. A device that works on the processor transforms and sets up
/// every triangle it is handed, those out of view or facing away too, and in a street most of them are. A part whose
/// bounds lie wholly outside the view is left out whole, and a triangle that faces away is left out where the device
/// would not draw it: what shows is the same to the pixel.
class TriangleCuller {
public:
    /// A run of triangles, as indices into the mesh's index list, and a box round them in the mesh's space.
    struct Part {
        Bounds Box;
        std::uint32_t FirstIndex = 0;
        std::uint32_t IndexCount = 0;
        /// Set for a large closed box drawn solid, which hides what lies behind it: its corners, in the order of
        /// `Bounds::Corner`.
        std::optional<std::array<Vec3, 8>> Occluder;
    };

    TriangleCuller(const Geometry& geometry, std::vector<Part> parts);

    /// Fills `selection` with the triangles that may show, in the mesh's order: false when that is all of them, so that
    /// the mesh can be drawn whole. `isTwoSided` as the material draws it. The parts that `occlusion` hides are left
    /// out too, where it is given: only for a material that tests depth.
    bool Select(const Viewpoint& viewpoint, const Mat4& localToWorld, bool isTwoSided, const OcclusionGrid* occlusion,
                std::span<const std::uint32_t> indices, std::vector<std::uint32_t>& selection) const;

    /// Adds the large solid boxes among the parts.
    void AddOccluders(OcclusionGrid& grid, const Mat4& localToWorld) const;

private:
    std::vector<Part> parts;
    /// For each triangle: its unit normal, and the offset for which dot(normal, p) + w is 0 on its plane; zero for one
    /// without an area.
    std::vector<Vec4> planes;
};

}  // namespace wf
