#pragma once

#include "engine/render/mesh.h"

namespace wf {

struct Viewpoint;

/// At most how many texels of a picture one pixel spans where a flat mesh shows it, over every pixel that the mesh may
/// cover from this viewpoint: a bound, not an estimate. Infinite where that cannot be bounded, as where the plane may
/// be seen edge on. `texelsPerUv` is the picture's size times its tiling.
float MostTexelsPerPixel(const Mesh& mesh, const Mat4& localToWorld, Vec2 texelsPerUv, const Viewpoint& viewpoint);

}  // namespace wf
