#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace wf {

class SceneObject;

/// Positions are screen pixels from the bottom left.
struct PointerEvent {
    int PointerId = 0;
    Vec2 Position{0.f};
    Vec2 PressPosition{0.f};
    /// Movement since the previous frame.
    Vec2 Delta{0.f};
    /// Wheel notches; positive is away from the player.
    float Wheel = 0;
    /// The topmost object under the pointer, which may lie below the handler's own.
    Handle<SceneObject> Hit{};
};

// A component takes pointer events by deriving from these. An event goes to the nearest object, from the one that was
// hit upwards, that has an enabled handler of its kind, and there to every such handler.

class IPointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Follows every down, wherever the pointer is by then, and early when an ancestor starts to drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After the up, when the pointer was released over the pressed object and dragged nothing.
    virtual void OnPointerClick(const PointerEvent&) {}
    /// Whether a press would do anything at present.
    virtual bool TakesPresses() const { return true; }

protected:
    ~IPointerHandler() = default;
};

/// Told when a pointer, held or hovering, comes over its object or anything below it, and when it leaves.
class IHoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~IHoverHandler() = default;
};

class IDragHandler {
public:
    /// A press that may become a drag. Every drag handler above the hit object hears of it.
    virtual void OnDragPossible(const PointerEvent&) {}
    /// Asked once the pointer has passed the drag threshold. A refusal offers the drag to the ancestors.
    virtual bool AcceptsDrag(const PointerEvent&) const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    /// Every frame of the drag, moving or not.
    virtual void OnDrag(const PointerEvent& event) = 0;
    /// Follows every begin, also when the touch is cancelled.
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~IDragHandler() = default;
};

class IScrollHandler {
public:
    virtual void OnScroll(const PointerEvent& event) = 0;

protected:
    ~IScrollHandler() = default;
};

/// The selection moves, before the down event, to the nearest such handler above what was pressed, or to nothing.
class ISelectHandler {
public:
    virtual void OnSelect() {}
    virtual void OnDeselect() {}

protected:
    ~ISelectHandler() = default;
};

/// Lets pointers pass through its object and everything below it wherever it answers false.
class IRaycastFilter {
public:
    virtual bool IsRaycastLocationValid(Vec2 screenPosition) const = 0;

protected:
    ~IRaycastFilter() = default;
};

}  // namespace wf
