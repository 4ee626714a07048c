#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/mesh.h"

/// The geometry behind the shapes, about the origin. Outlines lie in the XY plane, as seen looking along +Z.
///
/// A texture is stretched once over each side where `tile` is zero, and else repeats every `tile` units.
namespace wf::Forms {

using Outline = std::vector<Vec2>;

Outline Rectangle(Vec2 size);
Outline Ellipse(Vec2 size, int sides);
/// With its point at the top.
Outline Triangle(Vec2 size);
/// A doorway with a round top. With a thickness, only a frame that wide round its sides and top.
Outline Arch(Vec2 size, float thickness, int segments);

/// A slab from an outline that does not cross itself, given either way round. With no depth it is one face towards -Z.
Geometry Extrude(Outline outline, float depth, Vec2 tile);

/// One face towards -Z, as `Extrude(Rectangle(size), 0, {})` gives, less what lies outside `shown`: for each upright
/// strip of equal width of a picture, from left to right, the heights (0 to 1, from the bottom) between which to keep
/// it, or bottom above top for none. The picture lies across the rectangle `repeats` times from `shift` (in widths of
/// it), as a material's tiling lays it, and once up it. The texture lies as it would on the whole rectangle, and
/// neighbouring strips share their corners.
Geometry TrimmedRectangle(Vec2 size, std::span<const Vec2> shown, float repeats = 1, float shift = 0);

/// Upright; the top is `taper` times as wide as the bottom.
Geometry Cylinder(Vec3 size, float taper, int sides, Vec2 tile);
Geometry Sphere(Vec3 size, int sides, Vec2 tile);

/// A thin tube through two or more points.
Geometry Tube(std::span<const Vec3> path, float thickness);

}  // namespace wf::Forms
