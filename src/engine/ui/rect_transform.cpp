/*
 * Works out a local rectangle and a local position from anchors, pivot, position and size delta,
 * and passes changes on to the rectangles below. Setters store their value and call Refresh, or
 * Reshape where layout has to hear of it too. Refresh reads the parent's stored rectangle, so a
 * parent has to be current before its children. Sizes and starts given through Fit and Place
 * override the object's own settings until they are released or the parent changes. Screen queries
 * start from the object's world matrix and use a camera under a world canvas.
 */
#include "engine/ui/rect_transform.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/world_canvas.h"

namespace wf {

WF_COMPONENT(RectTransform);
WF_OBJECT_KIND(Rect, RectTransform);

namespace {

struct NamedAnchor {
    std::string_view Name;
    Anchor Value;
};

// "stretch" and "window" differ in the bleed flag alone. Anchor's equality includes that flag, so
// Format can tell them apart.
constexpr NamedAnchor kAnchors[] = {
    {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}},
    {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"bottom", {{0.5f, 0}, {0.5f, 0}}},
    {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"right", {{1, 0.5f}, {1, 0.5f}}},
    {"top-left", {{0, 1}, {0, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},
    {"bottom-left", {{0, 0}, {0, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},
    {"stretch", {{0, 0}, {1, 1}}},
    {"stretch-top", {{0, 1}, {1, 1}}},
    {"stretch-middle", {{0, 0.5f}, {1, 0.5f}}},
    {"stretch-bottom", {{0, 0}, {1, 0}}},
    {"stretch-left", {{0, 0}, {0, 1}}},
    {"stretch-center", {{0.5f, 0}, {0.5f, 1}}},
    {"stretch-right", {{1, 0}, {1, 1}}},
    {"window", {{0, 0}, {1, 1}, true}},
};

/// Centred on an axis that has a size, stretched on one that has none.
Anchor DefaultAnchor(Vec2 size) {
    // A size of (0, 80) gives Min (0, 0.5) and Max (1, 0.5), the same as "stretch-middle".
    Anchor anchor;
    for (const UiAxis axis : {kHorizontal, kVertical}) {
        if (size[axis] != 0) continue;
        anchor.Min[axis] = 0;
        anchor.Max[axis] = 1;
    }
    return anchor;
}

/// Null on a screen canvas.
Handle<Camera> CameraOf(const SceneObject& object) {
    const Ptr<WorldCanvas> canvas = object.GetComponentInParent<WorldCanvas>();
    return canvas ? canvas->EventCamera() : nullptr;
}

}  // namespace

// Nothing is clamped, so insets larger than the rectangle give a negative size. Insets of left 10,
// top 5, right 20 and bottom 15 turn {0, 0, 100, 50} into {10, 15, 70, 30}.
Rect Insets::Shrink(const Rect& rect) const {
    return {rect.x + Left, rect.y + Bottom, rect.width - Left - Right, rect.height - Top - Bottom};
}

bool Codec<Insets>::Parse(std::string_view text, Insets& value) {
    if (const auto pair = ParseAs<Vec2>(text)) {
        // The pair "10 20" gives 10 left and right, 20 top and bottom.
        value = {pair->x, pair->y, pair->x, pair->y};
        return true;
    }
    const auto four = ParseAs<Vec4>(text);
    // On failure the caller's value keeps what it had.
    if (four) value = {four->x, four->y, four->z, four->w};
    return four.has_value();
}

std::string Codec<Insets>::Format(const Insets& value) {
    return ToText(Vec4(value.Left, value.Top, value.Right, value.Bottom));
}

bool Codec<Anchor>::Parse(std::string_view text, Anchor& value) {
    const auto found = std::ranges::find(kAnchors, text, &NamedAnchor::Name);
    if (found == std::end(kAnchors)) return false;
    value = found->Value;
    return true;
}

// Anchors that match no entry of the table, such as a span from 0.2 to 0.8, give an empty text.
std::string Codec<Anchor>::Format(const Anchor& value) {
    const auto found = std::ranges::find(kAnchors, value, &NamedAnchor::Value);
    return found == std::end(kAnchors) ? "" : std::string(found->Name);
}

void RectTransform::Describe(Fields& f) {
    // These four go into the shorthand, which ExpandShorthand empties into the settings below.
    f("anchor", shorthand.Preset);
    f("width", shorthand.Width);
    f("height", shorthand.Height);
    f("margin", shorthand.Margin);
    f("anchorMin", anchorMin);
    f("anchorMax", anchorMax);
    f("pivot", pivot);
    f("position", position);
    f("size", sizeDelta);
    f("bleed", bleeds);
}

Ptr<RectTransform> RectTransform::Of(const SceneObject& object) {
    return object.GetComponent<RectTransform>();
}

Ptr<RectTransform> RectTransform::Of(const Component& component) {
    return Of(component.Object());
}

RectTransform& RectTransform::Create(std::string name, SceneObject& parent) {
    return SceneObject::Create(std::move(name), &parent).AddComponent<RectTransform>([](RectTransform& rect) {
        // With no size and no preset, DefaultAnchor would stretch the new rectangle over its
        // parent.
        rect.shorthand.Preset = Anchor{};
    });
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    Reshape();
}

void RectTransform::SetAnchorSpan(UiAxis axis, float min, float max) {
    Anchor anchor{AnchorMin(), AnchorMax()};
    anchor.Min[axis] = min;
    anchor.Max[axis] = max;
    // An unchanged span ends here and does not mark layout dirty, so this can be called every
    // frame.
    if (anchor.Min != AnchorMin() || anchor.Max != AnchorMax()) SetAnchors(anchor.Min, anchor.Max);
}

// The anchored position stays, so the rectangle shifts around it. With point anchors and a width
// of 100, going from pivot 0.5 to 0 puts the left edge where the centre was.
void RectTransform::SetPivot(Vec2 value) {
    pivot = value;
    Refresh();
}

// Layout is not marked dirty, since a move leaves the size as it is.
void RectTransform::SetAnchoredPosition(Vec2 value) {
    position = value;
    Refresh();
}

void RectTransform::SetSizeDelta(Vec2 value) {
    if (value == sizeDelta) return;
    sizeDelta = value;
    Reshape();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    sizeDelta = max - min;
    // Inverts OffsetMin. Offsets (10, 20) and (-10, -20) at a central pivot give size delta (-20,
    // -40) and position 0, which is an even inset on opposite sides.
    position = min + sizeDelta * Pivot();
    Reshape();
}

void RectTransform::Stretch() {
    position = sizeDelta = {};
    SetAnchors({0, 0}, {1, 1});
}

void RectTransform::SetBleeds(bool value) {
    bleeds = value;
    Refresh();
}

void RectTransform::SetSize(Vec2 value) {
    // In a parent 400 wide, a full stretch needs a delta of -100 to be 300 wide; with point
    // anchors the delta is the size itself.
    SetSizeDelta(value - ParentRect().Size() * (AnchorMax() - AnchorMin()));
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Mat4 toWorld = Object().LocalToWorld();
    const auto corner = [&](float x, float y) { return Vec3(toWorld * Vec4(x, y, 0, 1)); };
    const Vec2 min = rect.Min();
    const Vec2 max = rect.Max();
    return {corner(min.x, min.y), corner(min.x, max.y), corner(max.x, max.y), corner(max.x, min.y)};
}

Rect RectTransform::ScreenRect() const {
    std::array<Vec3, 4> corners = WorldCorners();
    if (const Handle<Camera> camera = CameraOf(Object())) {
        for (Vec3& corner : corners) corner = camera->WorldToScreenPoint(corner);
    }
    // Starts at a corner, because starting at the origin would draw the origin into the result.
    Bounds bounds{corners[0], corners[0]};
    for (const Vec3& corner : corners) bounds.Encapsulate(corner);
    return Rect::FromCorners(bounds.min, bounds.max);
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 screenPosition) const {
    const Handle<Camera> camera = CameraOf(Object());
    const Ray ray = camera ? camera->ScreenPointToRay(screenPosition) : Ray{Vec3(screenPosition, 0), kForward};

    // Solves origin + x * right + y * up = ray.PointAt(distance).
    const Mat4 toWorld = Object().LocalToWorld();
    const glm::mat3 axes{Vec3(toWorld[0]), Vec3(toWorld[1]), -ray.direction};
    // Also refuses infinite, NaN and subnormal determinants, for which the inverse would be
    // useless.
    if (!std::isnormal(glm::determinant(axes))) return std::nullopt;
    const Vec3 solution = glm::inverse(axes) * (ray.origin - Vec3(toWorld[3]));
    // A negative distance lies behind the camera. Without a camera the plane may lie on either
    // side of z = 0, so the sign does not matter.
    if (camera && solution.z < 0) return std::nullopt;
    return Vec2(solution);
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPosition) const {
    const std::optional<Vec2> local = ScreenToLocal(screenPosition);
    return local && rect.Contains(*local);
}

std::optional<float> RectTransform::FixedSize(UiAxis axis) const {
    // Reads the requested size and not the laid-out one, so a layout's own result does not come
    // back to it as a request.
    const bool isFixed = AnchorMin()[axis] == AnchorMax()[axis] && sizeDelta[axis] > 0;
    return isFixed ? std::optional(sizeDelta[axis]) : std::nullopt;
}

void RectTransform::Place(UiAxis axis, float start, float size) {
    // Stored before Fit, whose single Refresh then sees both start and size.
    placedStart[axis] = start;
    Fit(axis, size);
}

void RectTransform::Fit(UiAxis axis, float size) {
    laidOutSize[axis] = size;
    Refresh();
}

void RectTransform::ReleaseFromLayout() {
    placedStart = {};
    laidOutSize = {};
    Refresh();
}

void RectTransform::RefreshTree() {
    Refresh(true);
}

void RectTransform::OnLoaded() {
    // Comes first, because Refresh needs the final anchors, pivot and size.
    ExpandShorthand();
    Refresh();
}

void RectTransform::OnFieldsChanged() {
    Reshape();
}

void RectTransform::OnEnable() {
    Layout::MarkDirty(Object());
}

void RectTransform::OnDisable() {
    Layout::MarkDirty(Object());
}

void RectTransform::OnParentChanged() {
    // These came from the layout of the former parent.
    placedStart = {};
    laidOutSize = {};
    RefreshTree();
    Layout::MarkDirty(Object());
}

void RectTransform::OnLocalPositionSet() {
    const Vec2 actual = Object().LocalPosition();
    // Folds an outside move into the anchored position so that the next Refresh keeps it. Moving
    // the object from x 100 to 130 turns a position of 10 into 40.
    position += actual - localPosition;
    localPosition = actual;
}

void RectTransform::ExpandShorthand() {
    // Emptied at once, so that a margin cannot be applied twice.
    const Shorthand given = std::exchange(shorthand, {});
    sizeDelta = {given.Width.value_or(sizeDelta.x), given.Height.value_or(sizeDelta.y)};

    const Anchor preset = given.Preset.value_or(DefaultAnchor(sizeDelta));
    // Must precede the next line: it has to see whether a minimum was given. A minimum alone then
    // makes a point anchor.
    anchorMax = anchorMax.value_or(anchorMin.value_or(preset.Max));
    anchorMin = anchorMin.value_or(preset.Min);
    pivot = pivot.value_or(preset.Center());
    bleeds |= preset.Bleeds;
    // Last, since it depends on the final anchors and pivot.
    if (given.Margin) ApplyMargin(*given.Margin);
}

void RectTransform::ApplyMargin(const Insets& margin) {
    const Vec2 low{margin.Left, margin.Bottom};
    const Vec2 high{margin.Right, margin.Top};
    for (const UiAxis axis : {kHorizontal, kVertical}) {
        if (AnchorMin()[axis] != AnchorMax()[axis]) sizeDelta[axis] -= low[axis] + high[axis];
        // Margins of 10 and 30 on a stretched axis at pivot 0.5 give a size delta of -40 and a
        // shift of -10, so the edges lie 10 and 30 inside. On a point axis, pivot 0 moves by the
        // low margin and pivot 1 back by the high one.
        position[axis] += LerpUnclamped(low[axis], -high[axis], Pivot()[axis]);
    }
}

Rect RectTransform::ParentRect() const {
    const Ptr<SceneObject> parent = Object().Parent();
    const Ptr<RectTransform> parentRect = parent ? Of(*parent) : nullptr;
    return parentRect ? parentRect->rect : Rect{};
}

void RectTransform::Reshape() {
    Refresh();
    Layout::MarkDirty(Object());
}

void RectTransform::Refresh(bool wholeTree) {
    const Rect parent = ParentRect();
    Vec2 size = parent.Size() * (AnchorMax() - AnchorMin()) + sizeDelta;
    if (bleeds) size.x += Canvas::Overhang();
    // A laid-out size replaces the whole sum, overhang included.
    size = {laidOutSize[kHorizontal].value_or(size.x), laidOutSize[kVertical].value_or(size.y)};

    Vec2 place = parent.Min() + parent.Size() * glm::mix(AnchorMin(), AnchorMax(), Pivot());
    if (const auto left = placedStart[kHorizontal]) place.x = parent.x + *left + size.x * Pivot().x;
    // Starts count downwards while y grows upwards. A parent top of 100, start 10, height 40 and
    // pivot 0.5 put the pivot at 70.
    if (const auto top = placedStart[kVertical]) place.y = parent.Max().y - *top - size.y * (1 - Pivot().y);

    SceneObject& object = Object();
    // Stored before the object is moved, so that OnLocalPositionSet finds no difference and leaves
    // the anchored position alone.
    localPosition = place + position;
    if (localPosition != Vec2(object.LocalPosition())) {
        object.SetLocalPosition({localPosition, object.LocalPosition().z});
    }

    const Rect previous = std::exchange(rect, {-size.x * Pivot().x, -size.y * Pivot().y, size.x, size.y});
    // Children depend on this rectangle and not on where the object lies, so a mere move stops
    // here.
    if (rect == previous && !wholeTree) return;
    for (SceneObject* child : object.Children()) {
        if (const Ptr<RectTransform> childRect = Of(*child)) childRect->Refresh(wholeTree);
    }
    // Sent after the children are refreshed, so that listeners find the rectangles below up to
    // date. A new pivot alone changes the rectangle but sends nothing.
    if (rect.Size() != previous.Size()) object.Notify(&Component::OnSizeChanged);
}

}  // namespace wf
