#pragma once

#include <map>
#include <vector>

#include "engine/ui/pointer.h"

namespace wf {

struct Touch;

/// Turns the pointer stream into the events of pointer.h. Reached as `Global<EventSystem>()`.
///
/// A pointer hits a rectangle that has a graphic which is a raycast target, or a handler of presses or drags.
class EventSystem {
public:
    /// Everything under a screen point, topmost first.
    static std::vector<Handle<SceneObject>> RaycastAll(Vec2 screenPosition);
    /// The topmost object under a screen point; empty where the point is not over the interface.
    static Handle<SceneObject> Pick(Vec2 screenPosition);

    /// How far a pointer travels before a press becomes a drag.
    int PixelDragThreshold() const { return pixelDragThreshold; }
    void SetPixelDragThreshold(int pixels) { pixelDragThreshold = pixels; }

    Handle<SceneObject> Selected() const { return selected; }
    void SetSelected(Handle<SceneObject> object);

    /// Routes this frame's touches and wheel.
    void Update();

private:
    struct Press {
        Handle<SceneObject> Hit;
        /// Has had the down event and is owed the up event.
        Handle<SceneObject> Pressed;
        Handle<SceneObject> Dragged;
        bool PassedThreshold = false;
    };

    void Route(const Touch& touch);
    void Begin(const PointerEvent& event);
    void Move(Press& press, const PointerEvent& event);
    void End(const Press& press, const PointerEvent& event, bool isCanceled);
    void RouteMouse();
    void Hover(const PointerEvent& event);

    std::map<int, Press> presses;
    std::vector<Handle<SceneObject>> hovered;
    Handle<SceneObject> selected;
    Vec2 lastPointerPosition{0.f};
    int pixelDragThreshold = 10;
};

}  // namespace wf
