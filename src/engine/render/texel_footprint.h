#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/core/math.h"

namespace wf {

struct Viewpoint;

/// Where every triangle of some geometry lies in one plane: the points `p` with `dot(Normal, p) == Offset`.
struct FlatPlane {
    Vec3 Normal{};
    float Offset = 0;
    /// The steepest that each texture coordinate changes along the plane, for each unit of length, and the most that
    /// their two gradients in one triangle have in common (the absolute value of their dot product).
    Vec2 UvPerUnit{};
    float UvSkew = 0;
};

/// Empty unless every triangle lies in one plane. For any vertex with a `Position` and a `Uv`.
template <class Vertex>
std::optional<FlatPlane> FindFlatPlane(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                                       const Bounds& bounds);

/// At most how many texels of a picture one pixel spans where flat geometry shows it, over every pixel that it may
/// cover from this viewpoint: a bound, not an estimate. Infinite where that cannot be bounded, as where the plane may
/// be seen edge on. `texelsPerUv` is the picture's size times its tiling.
float MostTexelsPerPixel(const FlatPlane& plane, const Bounds& bounds, const Mat4& localToWorld, Vec2 texelsPerUv,
                         const Viewpoint& viewpoint);

}  // namespace wf
