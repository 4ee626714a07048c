/*
 * Walks the nodes of the canvases and reports what shows on screen and where it can be pressed. An
 * area is first cut down to its visible part. Texts need no more than that, whereas controls and
 * press points are also probed through EventSystem::Pick, so that a covered one drops out.
 */
#include "engine/ui/screen_query.h"

#include "engine/platform/screen.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/enabled_components.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_display.h"

namespace wf {

namespace {

constexpr float kFaintestAlpha = 0.05f;

/// None for a node that is faded out, clipped away, off screen or scaled to nothing.
std::optional<Rect> ShownArea(const CanvasNode& node) {
    Rect area = node.Transform.ScreenRect().Intersection(Rect::FromCorners({}, Screen::Size()));
    if (node.Clip) area = area.Intersection(*node.Clip);
    // Less than a pixel in either direction counts as not shown.
    const bool isShown = node.Alpha >= kFaintestAlpha && area.width >= 1 && area.height >= 1;
    return isShown ? std::optional(area) : std::nullopt;
}

std::string ShownText(const SceneObject& object) {
    const ITextDisplay* display = FindEnabled<ITextDisplay>(object);
    // A display that is no Graphic has no colour to test, so its text counts.
    const auto* graphic = dynamic_cast<const Graphic*>(display);
    return !display || (graphic && graphic->GetColor().a < kFaintestAlpha) ? "" : display->DisplayedText();
}

// Goes depth first: the object's own text wins, then that of the earliest active child that has
// one below it.
std::string FirstText(const SceneObject& object) {
    std::string text = ShownText(object);
    for (SceneObject* child : object.Children()) {
        if (text.empty() && child->IsActiveSelf()) text = FirstText(*child);
    }
    return text;
}

bool IsControl(const SceneObject& object) {
    const IPointerHandler* handler = FindEnabled<IPointerHandler>(object);
    // A pointer handler decides alone. One that takes no presses rules the object out even if it
    // could be dragged.
    return handler ? handler->TakesPresses() : FindEnabled<IDragHandler>(object) != nullptr;
}

/// Tries the middle first, since something else may cover a part of the area.
std::optional<Vec2> FindPressPoint(const SceneObject& object, const Rect& area) {
    // For an area at (100, 100) of 200 by 100 the tries begin with (200, 150), (130, 150) and
    // (270, 150), then go on to the lower and the upper row.
    constexpr float kFractions[] = {0.5f, 0.15f, 0.85f};
    for (const float y : kFractions) {
        for (const float x : kFractions) {
            const Vec2 point = area.Min() + area.Size() * Vec2(x, y);
            const Handle<SceneObject> hit = EventSystem::Pick(point);
            // A hit on a child counts, since events travel upwards from it.
            if (hit && hit->IsWithin(object)) return point;
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<ScreenItem> ScreenQuery::Texts() {
    std::vector<ScreenItem> items;
    WalkAllCanvases([&](const CanvasNode& node) {
        std::string text = ShownText(node.Object);
        const std::optional<Rect> area = text.empty() ? std::nullopt : ShownArea(node);
        if (area) items.push_back({&node.Object, std::move(text), *area, area->Center()});
    });
    return items;
}

std::vector<ScreenItem> ScreenQuery::Touchables() {
    std::vector<ScreenItem> items;
    WalkAllCanvases([&](const CanvasNode& node) {
        const std::optional<Rect> area = IsControl(node.Object) ? ShownArea(node) : std::nullopt;
        // Picking comes last, because it can take nine tries for each control.
        const std::optional<Vec2> point = area ? FindPressPoint(node.Object, *area) : std::nullopt;
        if (point) items.push_back({&node.Object, FirstText(node.Object), *area, *point});
    });
    return items;
}

std::optional<Vec2> ScreenQuery::PressPoint(const SceneObject& object) {
    std::optional<Vec2> point;
    WalkAllCanvases([&](const CanvasNode& node) {
        if (point || !node.Object.IsWithin(object)) return;
        // Probes the area of each node below the object in turn, so an object without a visible
        // area of its own can still be reached through a child. The hit is checked against the
        // whole object.
        if (const std::optional<Rect> area = ShownArea(node)) point = FindPressPoint(object, *area);
    });
    return point;
}

}  // namespace wf
