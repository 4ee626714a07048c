// The shapes that content can name, and the mesh files made of them. docs/rendering.md lists their settings.
#include <fmt/format.h>

#include <algorithm>

#include "engine/core/content_element.h"
#include "engine/render/forms.h"
#include "engine/render/shape.h"

namespace wf {
namespace {

// A type of its own, so that `Codec` can be specialised for it.
struct Polygon {
    Forms::Outline Corners;
};

}  // namespace

/// "x y, x y, x y": three corners or more.
template <>
struct Codec<Polygon> {
    // Replaces whatever `value` held. A word that is not a `Vec2` stops the reading, and fewer
    // than three corners also gives false; either way `value` keeps the corners read so far.
    static bool Parse(std::string_view text, Polygon& value) {
        value.Corners.clear();
        for (std::string_view word : SplitWords(text, ",")) {
            const std::optional<Vec2> corner = ParseAs<Vec2>(word);
            if (!corner) return false;
            value.Corners.push_back(*corner);
        }
        return value.Corners.size() >= 3;
    }

    static std::string Format(const Polygon& value) {
        std::string text;
        // The separator is left out only before the first corner, so the text splits on commas
        // again in `Parse`.
        for (Vec2 corner : value.Corners) text += (text.empty() ? "" : ", ") + ToText(corner);
        return text;
    }
};

namespace {

class Box : public Shape {
    Geometry BuildForm() const override { return Forms::Extrude(Forms::Rectangle(Size()), Size().z, Tile()); }
    // A box with any side of zero collapses to a sheet and encloses nothing. Negative sides still
    // count as closed.
    bool IsClosedBox() const override { return Size().x != 0 && Size().y != 0 && Size().z != 0; }
};

class Gable : public Shape {
    Geometry BuildForm() const override { return Forms::Extrude(Forms::Triangle(Size()), Size().z, Tile()); }
};

class FlatShape : public Shape {
    // Depth is zero whatever `Size().z` says, matching the flat forms built below. The absolute
    // value keeps the minimum under the maximum when a side is negative.
    Bounds FormBounds() const override {
        const Vec3 half(glm::abs(Vec2(Size())) * 0.5f, 0);
        return {-half, half};
    }
};

class Quad : public FlatShape {
    /// The clear parts of a picture cost as much to draw as the rest, so they are left out.
    Geometry BuildForm() const override {
        const std::optional<LaidPicture> laid = SeeThroughPicture();
        // No heights at all, as for an empty picture, means there is nothing to trim by, so the
        // whole rectangle is built. This also guarantees `SampledAcrossItsSides` at least one
        // strip, which its `front` and `back` need.
        if (!laid || laid->Picture->ShownHeights().empty()) {
            return Forms::Extrude(Forms::Rectangle(Size()), 0, Tile());
        }
        const std::span<const Vec2> shown = laid->Picture->ShownHeights();
        if (!laid->IsRepeated) return Forms::TrimmedRectangle(glm::abs(Vec2(Size())), shown);
        return Forms::TrimmedRectangle(glm::abs(Vec2(Size())), SampledAcrossItsSides(shown), laid->Repeats,
                                       laid->Shift);
    }

    /// A repeated picture is sampled across its sides, each smearing into the one facing it.
    static std::vector<Vec2> SampledAcrossItsSides(std::span<const Vec2> shown) {
        // A strip with nothing to show is stored as (1, 0), its low end above its high end.
        const auto isShown = [](Vec2 span) { return span.x <= span.y; };
        // The smallest span that covers both: (0.2, 0.5) and (0.4, 0.9) give (0.2, 0.9). An empty
        // span adds nothing, and two empty ones stay empty.
        const auto joined = [&](Vec2 span, Vec2 other) {
            if (!isShown(other)) return span;
            return isShown(span) ? Vec2(std::min(span.x, other.x), std::max(span.y, other.y)) : other;
        };
        std::vector<Vec2> wrapped(shown.begin(), shown.end());
        wrapped.front() = joined(shown.front(), shown.back());
        wrapped.back() = joined(shown.back(), shown.front());
        for (Vec2& span : wrapped) {
            // The picture repeats upwards too, so a strip that touches the bottom or top smears
            // into the opposite edge. It is widened to full height: (0, 0.3) becomes (0, 1).
            if (isShown(span) && (span.x <= 0 || span.y >= 1)) span = {0, 1};
        }
        return wrapped;
    }
};

class Disc : public FlatShape {
    void Describe(Fields& f) override {
        Shape::Describe(f);
        f("sides", sides);
    }

    Geometry BuildForm() const override { return Forms::Extrude(Forms::Ellipse(Size(), sides), 0, Tile()); }

    int sides = 24;
};

class Cylinder : public Shape {
    void Describe(Fields& f) override {
        Shape::Describe(f);
        f("taper", taper);
        f("sides", sides);
    }

    Geometry BuildForm() const override { return Forms::Cylinder(Size(), taper, sides, Tile()); }

    Bounds FormBounds() const override {
        // A taper above 1 makes one end wider than `Size`, so the bounds grow with it in x and z:
        // a width of 1 with taper 2 reaches 1 each way. A smaller taper leaves the bounds at the
        // full size.
        const float widest = std::max(taper, 1.f);
        const Vec3 half = glm::abs(Size()) * Vec3(widest, 1, widest) * 0.5f;
        return {-half, half};
    }

    float taper = 1;
    int sides = 12;
};

class Sphere : public Shape {
    void Describe(Fields& f) override {
        Shape::Describe(f);
        f("sides", sides);
    }

    Geometry BuildForm() const override { return Forms::Sphere(Size(), sides, Tile()); }

    int sides = 16;
};

class Arch : public Shape {
    void Describe(Fields& f) override {
        Shape::Describe(f);
        f("thickness", thickness);
        f("sides", sides);
    }

    Geometry BuildForm() const override {
        return Forms::Extrude(Forms::Arch(Size(), thickness, sides), Size().z, Tile());
    }

    float thickness = 0;
    int sides = 14;
};

class Extrusion : public Shape {
    void Describe(Fields& f) override {
        Shape::Describe(f);
        f("points", points);
    }

    Geometry BuildForm() const override {
        Forms::Outline outline = points.Corners;
        // Corners are fractions of the size: an x of 0.5 with a width of 4 lands at 2. The scaling
        // is done on a copy, so `points` stays as written in content.
        for (Vec2& corner : outline) corner *= Vec2(Size());
        return Forms::Extrude(std::move(outline), Size().z, Tile());
    }

    Bounds FormBounds() const override {
        // `points` is empty until content sets it, and `front` below needs a corner.
        if (points.Corners.empty()) return {};
        // Starting from a real corner keeps the origin out of the box when the outline lies away
        // from it. This one is taken at depth -0.5 and the loop's at 0.5, so together they span
        // the whole depth.
        const Vec3 first = Vec3(points.Corners.front(), -0.5f) * Size();
        Bounds bounds{first, first};
        for (Vec2 corner : points.Corners) bounds.Encapsulate(Vec3(corner, 0.5f) * Size());
        return bounds;
    }

    Polygon points;
};

class Cable : public Shape {
    static constexpr int kSaggingSegments = 16;

    void Describe(Fields& f) override {
        Shape::Describe(f);
        f("to", to);
        f("sag", sag);
        f("thickness", thickness);
    }

    Geometry BuildForm() const override { return Forms::Tube(Course(), thickness); }

    Bounds FormBounds() const override {
        // The zero box may be the start because the course itself begins at the origin.
        Bounds bounds{};
        for (Vec3 point : Course()) bounds.Encapsulate(point);
        return {bounds.min - thickness / 2, bounds.max + thickness / 2};
    }

    /// A parabola that hangs `sag` below the straight line at its middle.
    std::vector<Vec3> Course() const {
        // A straight cable needs only its two ends; a sagging one gets 17 points.
        const int segments = sag == 0 ? 1 : kSaggingSegments;
        std::vector<Vec3> points;
        for (int i = 0; i <= segments; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(segments);
            // `4 * t * (1 - t)` is 0 at both ends and 1 in the middle, so a sag of 0.2 drops the
            // cable 0.2 at its middle and 0.15 a quarter of the way along. Subtracting `At()`
            // makes the course relative to the cable's own position.
            points.push_back((to - At()) * t - kUp * (4 * sag * t * (1 - t)));
        }
        return points;
    }

    Vec3 to{1, 0, 0};
    float sag = 0;
    float thickness = 0.03f;
};

void AppendShape(const ContentElement& element, Geometry& geometry) {
    const ComponentType* type = ComponentType::Find(element.Name());
    // An unknown name and a component that is not a shape both end as null, and so as the same
    // error.
    const std::shared_ptr<Shape> shape = type ? std::dynamic_pointer_cast<Shape>(type->Create()) : nullptr;
    if (!shape) throw ContentError(fmt::format("<{}> is not a shape", element.Name()));
    // The settings must be read before `AppendTo`, since the form is built from them.
    element.ReadInto(Fields::Of(*shape));
    shape->AppendTo(geometry, Mat4(1));
}

}  // namespace

WF_COMPONENT(Box);
WF_COMPONENT(Gable);
WF_COMPONENT(Quad);
WF_COMPONENT(Disc);
WF_COMPONENT(Cylinder);
WF_COMPONENT(Sphere);
WF_COMPONENT(Arch);
WF_COMPONENT(Extrusion);
WF_COMPONENT(Cable);
WF_RESOURCE(Mesh);

// Every child of the root goes into one geometry, in file order. If the reading fails, whatever
// was gathered is dropped and the result is null.
std::shared_ptr<Mesh> Mesh::Load(const ResourceFile& file) {
    Geometry geometry;
    const bool isRead = ReadContentFile(file, "Mesh", [&](const ContentElement& root) {
        root.ForEachChild([&](const ContentElement& element) { AppendShape(element, geometry); });
    });
    return isRead ? std::make_shared<Mesh>(std::move(geometry)) : nullptr;
}

}  // namespace wf
