#include "engine/ui/panel.h"

#include "engine/ui/rect_transform.h"

namespace wf {

WF_COMPONENT(Panel);

namespace {

/// Builds a rounded rectangle from nested contours. All contours have the same number of points, running
/// anticlockwise from the lower end of the left side, so the first half of each is its underside.
class RoundedShape {
public:
    RoundedShape(UiMesh& mesh, const Rect& rect, float radius)
        : mesh(mesh), rect(rect), radius(radius), arcSegments(ArcSegments(radius * mesh.PixelsPerUnit())) {}

    /// Returns the first vertex of a contour that lies `inset` within the edge and `drop` below its place.
    std::uint32_t AddContour(float inset, const Color& color, float drop = 0) const {
        const float cornerRadius = std::max(radius - inset, 0.f);
        const Vec2 reach = glm::max(rect.Size() / 2.f - inset - cornerRadius, Vec2(0));
        const Vec2 center = rect.Center() - Vec2(0, drop);
        constexpr Vec2 kCorners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};

        std::uint32_t last = 0;
        for (int corner = 0; corner < 4; ++corner) {
            for (std::uint32_t i = 0; i <= arcSegments; ++i) {
                const float angle = kPi + (corner + static_cast<float>(i) / arcSegments) * kPi / 2;
                const Vec2 outwards{std::cos(angle), std::sin(angle)};
                last = mesh.AddVertex(center + kCorners[corner] * reach + outwards * cornerRadius, color);
            }
        }
        return last + 1 - PointCount();
    }

    void Join(std::uint32_t outer, std::uint32_t inner) const { JoinSegments(outer, inner, PointCount()); }
    void JoinUndersides(std::uint32_t outer, std::uint32_t inner) const {
        JoinSegments(outer, inner, LastOfUnderside());
    }
    std::uint32_t LastOfUnderside() const { return PointCount() / 2 - 1; }

    /// In level strips: a software renderer is far slower on a fan of long thin triangles.
    void Fill(std::uint32_t contour) const {
        const std::uint32_t half = PointCount() / 2;
        const auto left = [&](std::uint32_t row) {
            return contour + (arcSegments + PointCount() - row) % PointCount();
        };
        const auto right = [&](std::uint32_t row) { return contour + arcSegments + 1 + row; };
        for (std::uint32_t row = 0; row + 1 < half; ++row)
            AddQuad(left(row), right(row), right(row + 1), left(row + 1));
    }

    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) const {
        mesh.AddTriangle(a, b, c);
        mesh.AddTriangle(a, c, d);
    }

private:
    /// Enough that no chord strays more than a quarter of a pixel from its arc, well within the blend of the edge.
    static std::uint32_t ArcSegments(float radiusInPixels) {
        constexpr float kSegmentsPerRootPixel = 1.1f;
        constexpr float kMostSegments = 48;
        return static_cast<std::uint32_t>(
            std::clamp(std::ceil(kSegmentsPerRootPixel * std::sqrt(radiusInPixels)), 1.f, kMostSegments));
    }

    std::uint32_t PointCount() const { return 4 * (arcSegments + 1); }

    void JoinSegments(std::uint32_t outer, std::uint32_t inner, std::uint32_t count) const {
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::uint32_t next = (i + 1) % PointCount();
            AddQuad(outer + i, outer + next, inner + next, inner + i);
        }
    }

    UiMesh& mesh;
    Rect rect;
    float radius;
    std::uint32_t arcSegments;
};

/// The crescent between the shape's underside and the same underside `depth` lower.
void AddShadow(const RoundedShape& shape, float depth, const Color& color, float feather) {
    const std::uint32_t top = shape.AddContour(feather, color);
    const std::uint32_t topRim = shape.AddContour(-feather, color.WithAlpha(0));
    const std::uint32_t bottom = shape.AddContour(feather, color, depth);
    const std::uint32_t bottomRim = shape.AddContour(-feather, color.WithAlpha(0), depth);
    shape.JoinUndersides(bottom, top);
    shape.JoinUndersides(bottomRim, bottom);
    for (const std::uint32_t side : {0u, shape.LastOfUnderside()}) {
        shape.AddQuad(topRim + side, top + side, bottom + side, bottomRim + side);
    }
}

}  // namespace

void Panel::Describe(Fields& f) {
    Graphic::Describe(f);
    f("radius", radius);
    f("outline", outline);
    f("outlineColor", outlineColor);
    f("shadow", shadow);
    f("shadowColor", shadowColor);
}

void Panel::BuildMesh(UiMesh& mesh) {
    const Rect& rect = GetRectTransform().LocalRect();
    const float halfSide = std::min(rect.width, rect.height) / 2;
    if (halfSide <= 0) return;

    // Every edge is a blend one pixel wide.
    const float feather = 0.5f / mesh.PixelsPerUnit();
    const RoundedShape shape(mesh, rect, std::clamp(radius, 0.f, halfSide));
    if (shadow > 0) AddShadow(shape, shadow, shadowColor, feather);

    const Color edge = outline > 0 ? outlineColor : GetColor();
    const Color fill = GetColor().a > 0 ? GetColor() : edge.WithAlpha(0);
    std::uint32_t contour = shape.AddContour(-feather, edge.WithAlpha(0));
    const auto blendInwards = [&](float inset, const Color& color) {
        const std::uint32_t inner = shape.AddContour(inset, color);
        shape.Join(std::exchange(contour, inner), inner);
    };
    blendInwards(feather, edge);
    if (outline > 0) {
        blendInwards(std::max(outline - feather, feather), edge);
        blendInwards(outline + feather, fill);
    }
    if (fill.a > 0) shape.Fill(contour);
}

}  // namespace wf
