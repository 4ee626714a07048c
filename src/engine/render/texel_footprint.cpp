#include "engine/render/texel_footprint.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/render/batch.h"
#include "engine/render/mesh.h"
#include "engine/render/render_pass.h"

namespace wf {
namespace {

constexpr float kUnbounded = std::numeric_limits<float>::infinity();
/// Below this a ray counts as running along the plane.
constexpr float kLeastCosine = 1e-3f;
/// How far a corner may stray from the plane, as a share of the geometry's size, and still count as lying in it.
constexpr float kFlatness = 1e-4f;

/// The largest eigenvalue of a symmetric matrix, in closed form.
float LargestEigenvalue(const glm::mat3& m) {
    const float offDiagonal = m[0][1] * m[0][1] + m[0][2] * m[0][2] + m[1][2] * m[1][2];
    const float mean = (m[0][0] + m[1][1] + m[2][2]) / 3;
    const float spread = (m[0][0] - mean) * (m[0][0] - mean) + (m[1][1] - mean) * (m[1][1] - mean) +
                         (m[2][2] - mean) * (m[2][2] - mean) + 2 * offDiagonal;
    if (spread <= 0) return mean;
    const float scale = std::sqrt(spread / 6);
    const float half = std::clamp(glm::determinant((m - glm::mat3(mean)) / scale) / 2, -1.f, 1.f);
    return mean + 2 * scale * std::cos(std::acos(half) / 3);
}

/// How much a transform can lengthen a gradient, which it carries by its inverse transpose.
float MostStretchOfGradients(const glm::mat3& linear) {
    const glm::mat3 inverse = glm::inverse(linear);
    // A hair over, so that rounding cannot make the bound fall short.
    return std::sqrt(LargestEigenvalue(glm::transpose(inverse) * inverse)) * 1.001f;
}

/// The part of the view, as slopes right and up of the forward direction, in which the bounds may show.
struct Slopes {
    Vec2 low, high;
};

Slopes SlopesOf(const Bounds& bounds, const Viewpoint& viewpoint) {
    const Slopes whole{-viewpoint.HalfView, viewpoint.HalfView};
    Slopes seen{Vec2(kUnbounded), Vec2(-kUnbounded)};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 offset = bounds.Corner(corner) - viewpoint.Position;
        const float depth = glm::dot(offset, viewpoint.Forward);
        if (depth <= 0) return whole;
        const Vec2 slope(glm::dot(offset, viewpoint.Right) / depth, glm::dot(offset, viewpoint.Up) / depth);
        seen.low = glm::min(seen.low, slope);
        seen.high = glm::max(seen.high, slope);
    }
    return {glm::max(seen.low, whole.low), glm::min(seen.high, whole.high)};
}

}  // namespace

template <class Vertex>
std::optional<FlatPlane> FindFlatPlane(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                                       const Bounds& bounds) {
    const float tolerance = kFlatness * std::max(glm::length(bounds.Size()), 1e-3f);
    std::optional<FlatPlane> plane;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vertex& a = vertices[indices[i]];
        const Vertex& b = vertices[indices[i + 1]];
        const Vertex& c = vertices[indices[i + 2]];
        const Vec3 along = b.Position - a.Position;
        const Vec3 across = c.Position - a.Position;
        const Vec3 normal = glm::cross(along, across);
        const float doubleArea = glm::length(normal);
        if (doubleArea <= tolerance * tolerance) continue;
        if (!plane) plane = FlatPlane{normal / doubleArea, glm::dot(normal / doubleArea, a.Position)};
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

template std::optional<FlatPlane> FindFlatPlane(std::span<const MeshVertex>, std::span<const std::uint32_t>,
                                                const Bounds&);
template std::optional<FlatPlane> FindFlatPlane(std::span<const BatchVertex>, std::span<const std::uint32_t>,
                                                const Bounds&);

float MostTexelsPerPixel(const FlatPlane& plane, const Bounds& bounds, const Mat4& localToWorld, Vec2 texelsPerUv,
                         const Viewpoint& viewpoint) {
    if (viewpoint.PixelSlope.x <= 0 || viewpoint.PixelSlope.y <= 0) return kUnbounded;

    const glm::mat3 linear(localToWorld);
    if (std::abs(glm::determinant(linear)) <= 0) return kUnbounded;
    const Vec3 normal = Normalized(glm::transpose(glm::inverse(linear)) * plane.Normal);
    const Vec3 onPlane = Vec3(localToWorld * Vec4(plane.Normal * plane.Offset, 1));
    const float distance = std::abs(glm::dot(normal, onPlane - viewpoint.Position));

    // A pixel whose ray meets the plane at an angle from its normal spans, along the plane, at most its slope times
    // the plane's distance over the square of that angle's cosine. The cosine is least at a corner of the view.
    const Slopes slopes = SlopesOf(bounds.Transformed(localToWorld), viewpoint);
    if (slopes.low.x > slopes.high.x || slopes.low.y > slopes.high.y) return 0;
    float leastFacing = kUnbounded;
    float longestRay = 0;
    int side = 0;
    for (const Vec2& slope :
         std::array{slopes.low, slopes.high, Vec2(slopes.low.x, slopes.high.y), Vec2(slopes.high.x, slopes.low.y)}) {
        const Vec3 ray = viewpoint.Forward + slope.x * viewpoint.Right + slope.y * viewpoint.Up;
        const float facing = glm::dot(ray, normal);
        const int sign = facing > 0 ? 1 : -1;
        if (side != 0 && sign != side) return kUnbounded;
        side = sign;
        leastFacing = std::min(leastFacing, std::abs(facing));
        longestRay = std::max(longestRay, glm::length(ray));
    }
    const float cosine = leastFacing / longestRay;
    if (cosine < kLeastCosine) return kUnbounded;
    const float pixelSpan = std::max(viewpoint.PixelSlope.x, viewpoint.PixelSlope.y) * distance / (cosine * cosine);

    // The most that a unit step along the plane crosses, in texels: the largest singular value of the texture
    // coordinates' gradients, which grows with each of the terms.
    const float stretch = MostStretchOfGradients(linear);
    const Vec2 perUnit = texelsPerUv * plane.UvPerUnit * stretch;
    const float skew = texelsPerUv.x * texelsPerUv.y * plane.UvSkew * stretch * stretch;
    const Vec2 squares = perUnit * perUnit;
    const float middle = (squares.x + squares.y) / 2;
    const float difference = (squares.x - squares.y) / 2;
    const float texelsPerUnit = std::sqrt(middle + std::sqrt(difference * difference + skew * skew));
    return texelsPerUnit * pixelSpan;
}

}  // namespace wf
