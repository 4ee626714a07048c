/*
 * Answers what a script asks about the running game by reading the context tree, the scene graph
 * and the interface anew at each call. Nothing is kept between calls, so an answer holds only
 * until the next frame. Meets answers yes or no, while FindObject and FindText give a point in
 * pixels to press, which for objects in the world is proved by asking Picking what a touch there
 * would hit. Describe writes out the same texts, states and touchable things that these look
 * through.
 */
#include "play/sight.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

#include "engine/input/picking.h"
#include "engine/physics/collider.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_graph.h"
#include "engine/ui/screen_query.h"
#include "framework/core/context.h"
#include "framework/ui/animated_widget.h"

namespace wf::Sight {
namespace {

// Puts a context before its children, which gives the order from the roots down.
void CollectStates(const IContext& context, std::vector<std::string>& names) {
    names.push_back(context.Name());
    for (const IContext* child : context.Children()) CollectStates(*child, names);
}

std::string OnOneLine(std::string_view text) {
    return fmt::format("{}", fmt::join(SplitWords(text, " \t\r\n"), " "));
}

// Takes both sides on one line, so a line break in a label does not matter. Case does, and word
// borders do not: "art" is found in "Start". A blank part is found in any text.
bool Contains(std::string_view text, std::string_view part) {
    return OnOneLine(text).find(OnOneLine(part)) != std::string::npos;
}

bool ShowsText(const std::string& part) {
    return std::ranges::any_of(ScreenQuery::Texts(), [&](const ScreenItem& item) { return Contains(item.Text, part); });
}

// The last part of the path must be the object's own name, and the rest must match some ancestor,
// not only the parent: "Card/Close" finds a Close inside a Header inside a Card. Trying each
// ancestor in turn lets a path succeed further up when a nearer object of the same name fails. An
// object with a slash in its own name is never matched.
bool IsNamed(const SceneObject& object, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return object.Name() == path;
    if (object.Name() != path.substr(slash + 1)) return false;
    for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
        if (IsNamed(*above, path.substr(0, slash))) return true;
    }
    return false;
}

std::vector<SceneObject*> ObjectsNamed(const std::string& path) {
    std::vector<SceneObject*> found;
    const auto visit = [&](SceneObject& object) {
        if (object.IsActiveInHierarchy() && IsNamed(object, path)) found.push_back(&object);
    };
    for (SceneObject* root : SceneGraph::Get().Roots()) root->ForEachInSubtree(visit, Inactive::Skip);
    return found;
}

/// The part of the screen that a box may cover.
Rect ScreenArea(const Camera& camera, const Bounds& bounds) {
    const Rect screen = Rect::FromCorners({}, Screen::Size());
    // Starts inside out, so that the first corner sets both ends.
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high = -low;
    int cornersBehind = 0;
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the number choose the low or high end of each axis: corner 5, binary
        // 101, is high in x, low in y and high in z.
        const Vec3 point =
            camera.WorldToScreenPoint(bounds.min + bounds.Size() * Vec3(corner & 1, corner >> 1 & 1, corner >> 2));
        cornersBehind += point.z <= 0;
        low = glm::min(low, Vec2(point));
        high = glm::max(high, Vec2(point));
    }
    // A corner behind the camera has no usable place on the screen. With all eight behind, nothing
    // can be seen; with only some, the box crosses the camera's plane and the whole screen is
    // taken, as WorldPoint tests each point anyway.
    if (cornersBehind > 0) return cornersBehind == 8 ? Rect() : screen;
    return Rect::FromCorners(low, high).Intersection(screen);
}

/// A point at which a touch picks the collider's object, as near to its middle as can be.
std::optional<Vec2> WorldPoint(const Collider& collider) {
    const Handle<Camera> camera = Picking::CurrentCamera();
    const Rect area = camera ? ScreenArea(*camera, collider.WorldBounds()) : Rect();
    // Without a camera, or with less than a pixel of the box on the screen, there is nothing to
    // touch.
    if (area.width < 1 || area.height < 1) return std::nullopt;

    // The middle comes first, so it wins whenever it can be touched. An area of 100 by 200 pixels
    // at the origin is tried at (50, 100), then (30, 100), through at most 25 points.
    constexpr float kFractions[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
    for (const float y : kFractions) {
        for (const float x : kFractions) {
            const Vec2 point = area.Min() + area.Size() * Vec2(x, y);
            // Both tests are needed: another object may stand in front in the world, and a piece
            // of the interface may lie over it.
            if (Picking::WorldAt(point) == &collider.Object() && !Picking::InterfaceAt(point)) return point;
        }
    }
    return std::nullopt;
}

// Colliders of children count, so a script may name a parent whose child takes the touch.
std::optional<Vec2> TouchPoint(const SceneObject& object) {
    if (const std::optional<Vec2> point = ScreenQuery::PressPoint(object)) return point;
    for (const Collider* collider : object.GetComponentsInChildren<Collider>()) {
        if (const std::optional<Vec2> point = WorldPoint(*collider)) return point;
    }
    return std::nullopt;
}

/// Where to press the nearest control that the text is on: on the text itself if that reaches it.
std::optional<Vec2> ControlPoint(const ScreenItem& text, const std::vector<ScreenItem>& controls) {
    // Climbs from the text's own object, so the first control met is the innermost, and the search
    // ends with it.
    for (const SceneObject* object = text.Object; object; object = object->Parent()) {
        const auto control =
            std::ranges::find(controls, object, [](const ScreenItem& item) { return item.Object.Get(); });
        if (control == controls.end()) continue;
        // The text may stick out of its control or be covered, in which case a touch on it would
        // land elsewhere and the control's own point is used.
        const Handle<SceneObject> hit = Picking::InterfaceAt(text.Point);
        return hit && hit->IsWithin(*object) ? text.Point : control->Point;
    }
    return std::nullopt;
}

// Gives shares of the screen, as the player's tap and drag methods take them, so a place from
// Describe can be used in a script.
std::string Place(Vec2 point) {
    const Vec2 place = point / Screen::Size();
    return fmt::format("{:.3f} {:.3f}", place.x, place.y);
}

}  // namespace

std::vector<std::string> States() {
    std::vector<std::string> names;
    for (const auto& root : Context::Roots()) CollectStates(*root, names);
    return names;
}

bool Meets(const Expectation& expectation) {
    const std::string& subject = expectation.Subject;
    switch (expectation.Kind) {
        case Expectation::Type::State:
            // Compares whole names: "Shop" meets Shop and ShopContext, but not ShopItemContext.
            return std::ranges::any_of(
                States(), [&](const std::string& state) { return state == subject || state == subject + "Context"; });
        case Expectation::Type::Text: return ShowsText(subject);
        case Expectation::Type::NoText: return !ShowsText(subject);
        // Being active is enough here, even for an object that is covered or off screen; only
        // FindObject asks for a point to touch.
        case Expectation::Type::Object: return !ObjectsNamed(subject).empty();
        case Expectation::Type::NoObject: return ObjectsNamed(subject).empty();
    }
    return false;
}

Target FindObject(const std::string& name) {
    const std::vector<SceneObject*> objects = ObjectsNamed(name);
    // Several objects may share the name, and the first that can be touched is taken. If none can,
    // Exists without a Point tells the caller that the name was right.
    for (const SceneObject* object : objects) {
        if (const std::optional<Vec2> point = TouchPoint(*object)) return {true, point};
    }
    return {!objects.empty()};
}

Target FindText(const std::string& text) {
    std::vector<ScreenItem> matches = ScreenQuery::Texts();
    std::erase_if(matches, [&](const ScreenItem& item) { return !Contains(item.Text, text); });
    const auto isLonger = [&](const ScreenItem& item) { return OnOneLine(item.Text) != OnOneLine(text); };
    // One equal text drops all the longer ones: with "Play" and "Play again" on the screen, "Play"
    // means the first, even if only the second is on a control. With no equal text the longer ones
    // stay.
    if (!std::ranges::all_of(matches, isLonger)) std::erase_if(matches, isLonger);
    if (matches.empty()) return {};

    const std::vector<ScreenItem> controls = ScreenQuery::Touchables();
    // Among equally good matches the last one listed is taken.
    for (const ScreenItem& match : matches | std::views::reverse) {
        if (const std::optional<Vec2> point = ControlPoint(match, controls)) return {true, point};
    }
    // Being marked as no control makes TapWhenReady hold back for its patience, in which a control
    // with this text may still appear.
    return {true, matches.back().Point, false};
}

std::vector<Touchable> Touchables() {
    std::vector<Touchable> touchables;
    for (const ScreenItem& item : ScreenQuery::Touchables())
        touchables.push_back({item.Object->Name(), item.Text, item.Point});
    for (const Collider* collider : SceneGraph::Get().FindAll<Collider>()) {
        // Tests up to 25 points for each collider in the scene, so this costs far more than
        // finding one object.
        const std::optional<Vec2> point = WorldPoint(*collider);
        if (!point) continue;
        // Colliders tend to share a name, which their parents tell apart.
        const SceneObject& object = collider->Object();
        touchables.push_back(
            {object.Parent() ? object.Parent()->Name() + '/' + object.Name() : object.Name(), "", *point});
    }
    return touchables;
}

// One animating widget locks the input as a whole, wherever it is on the screen.
bool IsInputLocked() {
    return AnimatedWidget::IsAnyWidgetAnimating();
}

std::string Describe() {
    std::string lines = fmt::format("states {}", fmt::join(States(), " "));
    if (IsInputLocked()) lines += "\ninput locked";
    for (const ScreenItem& item : ScreenQuery::Texts()) {
        // For example: text  0.500 0.250  "Play".
        lines += fmt::format("\ntext  {}  \"{}\"", Place(item.Point), OnOneLine(item.Text));
    }
    for (const Touchable& touchable : Touchables()) {
        lines += fmt::format("\ntouch {}  {}", Place(touchable.Point), touchable.Name);
        if (!touchable.Text.empty()) lines += fmt::format(" \"{}\"", OnOneLine(touchable.Text));
    }
    return lines;
}

}  // namespace wf::Sight
