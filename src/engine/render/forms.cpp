/*
 * Builds vertex and index lists for simple shapes, centred on the origin except for tubes, which
 * follow their path. Flat shapes start as an outline of corners, which `Extrude` cuts into
 * triangles and gives a back and sides. Round ones are stacks of rings that `Revolve` places and
 * `JoinRings` stitches together, and a tube makes its own rings for the same stitching. Faces are
 * wound counter-clockwise as seen from outside, so the order of corners and rings matters
 * throughout.
 */
#include "engine/render/forms.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace wf::Forms {
namespace {

constexpr int kFewestSides = 3;
constexpr int kTubeSides = 4;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Angles are in whole turns: 0 is (1, 0) and 0.25 is (0, 1).
Vec2 OnCircle(float turns) {
    return {std::cos(turns * 2 * kPi), std::sin(turns * 2 * kPi)};
}

float Share(int step, int steps) {
    return static_cast<float>(step) / static_cast<float>(steps);
}

/// The texture coordinate of a point `offset` from the corner of a side that measures `extent`.
Vec2 MapTexture(Vec2 offset, Vec2 extent, Vec2 tile) {
    // A tile size of zero or less stretches the texture once over the side. For an extent of 6, a
    // tile of 2 ends at 3 and a tile of 0 ends at 1. A side without extent maps to 0.
    const Vec2 period(tile.x > 0 ? tile.x : extent.x, tile.y > 0 ? tile.y : extent.y);
    return {period.x > 0 ? offset.x / period.x : 0, period.y > 0 ? offset.y / period.y : 0};
}

/// Lays the texture flat on the side of `box` that the normal faces most, upright as seen from outside.
Vec2 ProjectTexture(Vec3 point, Vec3 normal, const Bounds& box, Vec2 tile) {
    const Vec3 fromMin = point - box.min;
    const Vec3 fromMax = box.max - point;
    const Vec3 size = box.Size();
    // Any z in the normal selects the front or back. There, as on the left and right sides, the
    // start is chosen by the normal's sign, so that the texture runs rightwards for a viewer
    // outside and is not mirrored.
    if (normal.z != 0) return MapTexture({normal.z < 0 ? fromMin.x : fromMax.x, fromMin.y}, {size.x, size.y}, tile);
    if (std::abs(normal.y) > std::abs(normal.x)) return MapTexture({fromMin.x, fromMin.z}, {size.x, size.z}, tile);
    return MapTexture({normal.x > 0 ? fromMin.z : fromMax.z, fromMin.y}, {size.z, size.y}, tile);
}

std::uint32_t NextIndex(const Geometry& geometry) {
    return static_cast<std::uint32_t>(geometry.Vertices.size());
}

// The corners go round the quad, which is split along the diagonal from `a` to `c`.
void AddQuad(Geometry& geometry, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    geometry.Indices.insert(geometry.Indices.end(), {a, b, c, a, c, d});
}

/// Joins the last `rings` rings of `sides + 1` vertices, each of which goes counter-clockwise as seen from the next.
void JoinRings(Geometry& geometry, int rings, int sides) {
    // Each ring repeats its first point at the end, where the texture coordinate differs. With 4
    // sides the stride is 5, and the first quad is 0, 1, 6, 5 counted from `first`.
    const std::uint32_t stride = sides + 1;
    // Counts back from the end of the vertex list, so the rings must be the last thing added.
    const std::uint32_t first = NextIndex(geometry) - rings * stride;
    for (int ring = 0; ring + 1 < rings; ++ring) {
        for (int side = 0; side < sides; ++side) {
            const std::uint32_t corner = first + ring * stride + side;
            AddQuad(geometry, corner, corner + 1, corner + stride + 1, corner + stride);
        }
    }
}

bool IsCounterClockwise(const Outline& outline) {
    float area = 0;
    // Sums twice the signed area: a unit square gives 2, or -2 when it runs clockwise.
    for (std::size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    return area >= 0;
}

/// Whether the triangle turns left and holds no other corner of what remains.
bool IsEar(const Outline& outline, std::span<const std::uint32_t> remaining, Vec2 a, Vec2 b, Vec2 c) {
    // A straight corner gives 0 and passes, so points along an edge can be cut off as flat
    // triangles.
    if (Cross(b - a, c - b) < 0) return false;
    return std::ranges::none_of(remaining, [&](std::uint32_t index) {
        const Vec2 p = outline[index];
        // Compared by position and not by index, so that a repeated corner does not block its own
        // ear.
        if (p == a || p == b || p == c) return false;
        return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
    });
}

/// Cuts ears off a counter-clockwise outline. One that crosses itself runs out of ears and is left partly open.
std::vector<std::uint32_t> Triangulate(const Outline& outline) {
    std::vector<std::uint32_t> remaining(outline.size());
    std::iota(remaining.begin(), remaining.end(), 0);
    std::vector<std::uint32_t> triangles;
    std::size_t tip = 0;
    // `misses` counts the corners tried since the last cut; a full round without an ear ends the
    // loop. A square yields {3, 0, 1}, then {3, 1, 2}, and stops with two corners left.
    for (std::size_t misses = 0; remaining.size() >= kFewestSides && misses < remaining.size();) {
        const std::size_t count = remaining.size();
        tip %= count;
        const std::array ear{remaining[(tip + count - 1) % count], remaining[tip], remaining[(tip + 1) % count]};
        if (IsEar(outline, remaining, outline[ear[0]], outline[ear[1]], outline[ear[2]])) {
            triangles.insert(triangles.end(), ear.begin(), ear.end());
            // `tip` is not advanced here, because the erase moves the next corner into its place.
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(tip));
            misses = 0;
        } else {
            ++tip;
            ++misses;
        }
    }
    return triangles;
}

/// The flat end of a cylinder; `facing` is 1 for the top and -1 for the bottom.
void AddLid(Geometry& geometry, Vec3 size, float width, float facing, int sides, Vec2 tile) {
    const std::uint32_t first = NextIndex(geometry);
    const Vec3 normal(0, facing, 0);
    for (int side = 0; side < sides; ++side) {
        // Turning the other way round for the bottom keeps its triangles facing outwards.
        const Vec2 way = OnCircle(facing * Share(side, sides)) * width;
        const Vec3 point = Vec3(way.x, facing, way.y) * size * 0.5f;
        // The texture is laid over the full box, so a narrowed top shows only the middle of it.
        geometry.Vertices.push_back({point, normal, ProjectTexture(point, normal, {size * -0.5f, size * 0.5f}, tile)});
    }
    // A fan from the first corner: 6 sides give 4 triangles.
    for (std::uint32_t i = first + 1; i + 1 < NextIndex(geometry); ++i) {
        geometry.Indices.insert(geometry.Indices.end(), {first, i, i + 1});
    }
}

/// A level circle of a round form that fills the box from -1 to 1, with the slope of its surface there.
struct Ring {
    float Radius;
    float Height;
    Vec2 OutAndUp;
};

// The rings must run from bottom to top, or the faces turn inwards.
Geometry Revolve(std::span<const Ring> rings, Vec3 size, int sides, Vec2 tile) {
    Geometry geometry;
    // The way round is taken as pi times the mean of the two widths, which is exact for a circle
    // only.
    const Vec2 extent(kPi * (size.x + size.z) / 2, size.y);
    // A stretched form needs its normals scaled by the inverse of its size. These products are in
    // the ratio of 1/x, 1/y and 1/z without dividing by a side that may be 0: a size of (2, 4, 2)
    // gives 8 : 4 : 8. The lower bound covers a size of zero.
    const Vec3 normalScale = Normalized(Vec3(size.y * size.z, size.x * size.z, size.x * size.y) /
                                        std::max(glm::dot(size, size), std::numeric_limits<float>::min()));
    for (const Ring& ring : rings) {
        for (int side = 0; side <= sides; ++side) {
            const Vec2 way = OnCircle(Share(side, sides));
            const Vec3 point(way.x * ring.Radius, ring.Height, way.y * ring.Radius);
            const Vec3 normal(way.x * ring.OutAndUp.x, ring.OutAndUp.y, way.y * ring.OutAndUp.x);
            const Vec2 offset = Vec2(Share(side, sides), (ring.Height + 1) / 2) * extent;
            geometry.Vertices.push_back(
                {point * size * 0.5f, Normalized(normal * normalScale), MapTexture(offset, extent, tile)});
        }
    }
    JoinRings(geometry, static_cast<int>(rings.size()), sides);
    return geometry;
}

/// From the right foot, over the top, to the left foot.
Outline ArchEdge(Vec2 radius, float springHeight, float footHeight, int segments) {
    Outline edge;
    // Without legs the ends of the curve are the feet themselves, and adding them again would
    // double those corners.
    const bool hasLegs = springHeight > footHeight;
    if (hasLegs) edge.emplace_back(radius.x, footHeight);
    for (int i = 0; i <= segments; ++i)
        edge.push_back(OnCircle(Share(i, segments) / 2) * radius + Vec2(0, springHeight));
    if (hasLegs) edge.emplace_back(-radius.x, footHeight);
    return edge;
}

}  // namespace

Outline Rectangle(Vec2 size) {
    const Vec2 half = size * 0.5f;
    return {-half, {half.x, -half.y}, half, {-half.x, half.y}};
}

Outline Ellipse(Vec2 size, int sides) {
    Outline outline;
    sides = std::max(sides, kFewestSides);
    for (int side = 0; side < sides; ++side) outline.push_back(OnCircle(Share(side, sides)) * size * 0.5f);
    return outline;
}

Outline Triangle(Vec2 size) {
    const Vec2 half = size * 0.5f;
    return {-half, {half.x, -half.y}, {0, half.y}};
}

Outline Arch(Vec2 size, float thickness, int segments) {
    segments = std::max(segments, 2);
    // The curve is never taller than the arch. A size of (2, 3) gives a radius of (1, 1) that
    // springs from 0.5, with legs down to -1.5; a size of (4, 1) gives (2, 1) springing from -0.5,
    // the foot, so there are no legs.
    const Vec2 radius(size.x / 2, std::min(size.x / 2, size.y));
    const float springHeight = size.y / 2 - radius.y;
    Outline outline = ArchEdge(radius, springHeight, -size.y / 2, segments);
    // Such a thickness leaves no opening, so the arch is filled. `radius.y` is the smaller radius,
    // which makes it the one to test.
    if (thickness <= 0 || thickness >= radius.y) return outline;
    const Outline inside = ArchEdge(radius - thickness, springHeight, -size.y / 2, segments);
    // The inner edge is added backwards, so that the outline goes over the outside and returns
    // along the inside as one loop.
    outline.insert(outline.end(), inside.rbegin(), inside.rend());
    return outline;
}

Geometry Extrude(Outline outline, float depth, Vec2 tile) {
    if (outline.size() < kFewestSides) return {};
    // Both the ear cutting and the outward side normals depend on this direction.
    if (!IsCounterClockwise(outline)) std::ranges::reverse(outline);
    const float back = std::abs(depth) / 2;
    Bounds box{Vec3(outline.front(), -back), Vec3(outline.front(), back)};
    for (Vec2 corner : outline) box.Encapsulate(Vec3(corner, 0));

    Geometry geometry;
    const auto add = [&](Vec2 corner, float z, Vec3 normal) {
        geometry.Vertices.push_back({Vec3(corner, z), normal, ProjectTexture(Vec3(corner, z), normal, box, tile)});
    };
    const std::vector<std::uint32_t> triangles = Triangulate(outline);
    // The front goes in first and in outline order, so the triangle indices fit it without an
    // offset.
    for (Vec2 corner : outline) add(corner, -back, -kForward);
    geometry.Indices = triangles;
    // A depth of 0 leaves a single face that looks towards -Z.
    if (back == 0) return geometry;

    const std::uint32_t backFirst = NextIndex(geometry);
    for (Vec2 corner : outline) add(corner, back, kForward);
    // Reading the indices backwards reverses the winding, as the back is seen from the other side.
    for (auto index = triangles.rbegin(); index != triangles.rend(); ++index) {
        geometry.Indices.push_back(backFirst + *index);
    }
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i];
        const Vec2 to = outline[(i + 1) % outline.size()];
        // The edge turned a quarter to the right, which points outwards on a counter-clockwise
        // outline.
        const Vec3 normal(Normalized(Vec2(to.y - from.y, from.x - to.x)), 0);
        // Each side has four vertices of its own, since a shared one could hold only one normal. A
        // square makes 4 + 4 + 16 = 24.
        const std::uint32_t first = NextIndex(geometry);
        add(from, -back, normal);
        add(from, back, normal);
        add(to, back, normal);
        add(to, -back, normal);
        AddQuad(geometry, first, first + 1, first + 2, first + 3);
    }
    return geometry;
}

// A place `across` the rectangle shows the picture at across * repeats + shift. `shown` holds the
// lowest and highest visible height of each strip, and a strip whose low exceeds its high is left
// out.
Geometry TrimmedRectangle(Vec2 size, std::span<const Vec2> shown, float repeats, float shift) {
    Geometry geometry;
    const int strips = static_cast<int>(shown.size());
    // Written as a negation so that NaN is refused too.
    if (strips == 0 || !(repeats > 0)) return geometry;
    // Across the rectangle (0 to 1): its sides, and between them wherever one of the picture's strips begins.
    std::vector<float> edges{0};
    // Begins with the first strip border beyond `shift`. For 4 strips, 1 repeat and a shift of
    // 0.1, the borders fall at 0.15, 0.4, 0.65 and 0.9, which makes five pieces.
    for (float strip = std::floor(shift * static_cast<float>(strips)) + 1;; ++strip) {
        const float across = (strip / static_cast<float>(strips) - shift) / repeats;
        if (across >= 1) break;
        if (across > edges.back()) edges.push_back(across);
    }
    edges.push_back(1);
    const int pieces = static_cast<int>(edges.size()) - 1;
    const auto spanOf = [&](int piece) {
        // The middle of a piece lies away from the borders, where rounding could pick the
        // neighbour. In the example above the last piece has its middle at 0.95 + 0.1 = 1.05,
        // which wraps to 0.05 and so to strip 0.
        const float middle = (edges[piece] + edges[piece + 1]) / 2 * repeats + shift;
        const int strip = static_cast<int>((middle - std::floor(middle)) * static_cast<float>(strips));
        return shown[std::clamp(strip, 0, strips - 1)];
    };
    const auto isShown = [&](int piece) { return piece >= 0 && piece < pieces && spanOf(piece).x <= spanOf(piece).y; };
    for (int edge = 0; edge <= pieces; ++edge) {
        const bool closesPiece = isShown(edge - 1);
        if (!closesPiece && !isShown(edge)) continue;
        // An edge spans both its pieces, so that they can share it.
        Vec2 span = closesPiece ? spanOf(edge - 1) : spanOf(edge);
        if (closesPiece && isShown(edge)) span = {std::min(span.x, spanOf(edge).x), std::max(span.y, spanOf(edge).y)};
        const float across = edges[edge];
        const std::uint32_t bottom = NextIndex(geometry);
        for (const float up : {span.x, span.y}) {
            // The texture coordinate is the place in the rectangle; `repeats` and `shift` are not
            // applied to it.
            geometry.Vertices.push_back({(Vec3(across, up, 0.5f) - 0.5f) * Vec3(size, 0), -kForward, Vec2(across, up)});
        }
        // The left edge of a shown piece was added just before this one, so its two vertices are
        // at `bottom - 2` and `bottom - 1`.
        if (closesPiece) AddQuad(geometry, bottom - 2, bottom, bottom + 1, bottom - 1);
    }
    return geometry;
}

Geometry Cylinder(Vec3 size, float taper, int sides, Vec2 tile) {
    sides = std::max(sides, kFewestSides);
    // The radius shrinks by 1 - taper over a height of 2, and the normal leans upwards by that
    // ratio: a taper of 0.5 gives (1, 0.25).
    const Vec2 slope(1, (1 - taper) / 2);
    Geometry geometry = Revolve(std::array{Ring{1, -1, slope}, Ring{taper, 1, slope}}, size, sides, tile);
    AddLid(geometry, size, 1, -1, sides, tile);
    // With a taper of 0 the top ring is a single point, and the cone needs no lid.
    if (taper > 0) AddLid(geometry, size, taper, 1, sides, tile);
    return geometry;
}

Geometry Sphere(Vec3 size, int sides, Vec2 tile) {
    sides = std::max(sides, kFewestSides);
    const int bands = (sides + 1) / 2;
    std::vector<Ring> rings;
    for (int band = 0; band <= bands; ++band) {
        // Runs from a quarter turn below the level to a quarter above, pole to pole. 8 sides give
        // 4 bands and 5 rings. On a unit sphere a point is also its own normal, so `way` serves as
        // both.
        const Vec2 way = OnCircle(Share(band, bands) / 2 - 0.25f);
        rings.push_back({way.x, way.y, way});
    }
    return Revolve(rings, size, sides, tile);
}

// The path must not be empty, as its ends are read at once. The ends of the tube stay open.
Geometry Tube(std::span<const Vec3> path, float thickness) {
    Geometry geometry;
    const int last = static_cast<int>(path.size()) - 1;
    const Vec3 chord = Normalized(path.back() - path.front());
    // Crossed with whichever of the two axes the chord follows less. Keeping one `across` for the
    // whole path stops the rings from twisting against each other.
    const Vec3 across = Normalized(glm::cross(chord, std::abs(chord.z) < std::abs(chord.y) ? kForward : kUp));
    for (int i = 0; i <= last; ++i) {
        // The direction runs from the previous point to the next; at either end the point itself
        // stands in for the missing neighbour.
        const Vec3 along = Normalized(path[std::min(i + 1, last)] - path[std::max(i - 1, 0)]);
        for (int side = 0; side <= kTubeSides; ++side) {
            const Vec2 way = OnCircle(Share(side, kTubeSides));
            const Vec3 normal = across * way.x + glm::cross(across, along) * way.y;
            geometry.Vertices.push_back(
                {path[i] + normal * thickness * 0.5f, normal, {Share(i, last), Share(side, kTubeSides)}});
        }
    }
    JoinRings(geometry, last + 1, kTubeSides);
    return geometry;
}

}  // namespace wf::Forms
