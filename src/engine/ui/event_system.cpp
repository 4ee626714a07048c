/*
 * Turns touches, or the mouse when there are none, into selection, press, click, drag, hover and
 * scroll events. `Route` picks the topmost object under a touch and passes it to `Begin`, then to
 * `Move` and `End`, which share the pointer's `Press` from landing to lifting. Presses, scrolling
 * and selection go to the nearest object upwards with an enabled handler, while hover and the
 * notice of a possible drag go to the whole chain of parents. `Send` delivers them and skips
 * inactive objects.
 */
#include "engine/ui/event_system.h"

#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/enabled_components.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace wf {

namespace {

// Handlers of hover, scrolling or selection alone do not stop a pointer.
bool StopsPointers(const SceneObject& object) {
    bool hasTarget = false;
    ForEachEnabled<Graphic>(object, [&](const Graphic& graphic) { hasTarget |= graphic.IsRaycastTarget(); });
    return hasTarget || FindEnabled<IPointerHandler>(object) || FindEnabled<IDragHandler>(object);
}

// A filter also governs everything below its object, so one refusal on the way up to the root is
// enough. Just the first enabled filter of an object is asked.
bool PassesFilters(const SceneObject& object, Vec2 position) {
    for (const SceneObject* step = &object; step; step = step->Parent()) {
        const IRaycastFilter* filter = FindEnabled<IRaycastFilter>(*step);
        if (filter && !filter->IsRaycastLocationValid(position)) return false;
    }
    return true;
}

bool IsHit(const CanvasNode& node, Vec2 position) {
    if (!node.BlocksRaycasts || (node.Clip && !node.Clip->Contains(position))) return false;
    // The climb through the parents comes last, for objects that already contain the point.
    return StopsPointers(node.Object) && node.Transform.ContainsScreenPoint(position) &&
           PassesFilters(node.Object, position);
}

/// The nearest object from `object` upwards that has an enabled handler of this kind.
template <class Handler>
SceneObject* FindHandler(SceneObject* object) {
    while (object && !FindEnabled<Handler>(*object)) object = object->Parent();
    return object;
}

SceneObject* FindDragTaker(SceneObject* object, const PointerEvent& event) {
    while ((object = FindHandler<IDragHandler>(object))) {
        // An object that refuses the drag passes it on to its parents; null comes out when none
        // accepts.
        if (FindEnabled<IDragHandler>(*object)->AcceptsDrag(event)) break;
        object = object->Parent();
    }
    return object;
}

/// Handlers may do anything, so they are listed first, and one that throws does not leave a press half routed.
template <class Handler, class... Args>
void Send(const SceneObject* object, void (Handler::*method)(const Args&...), const Args&... arguments) {
    if (!object || !object->IsActiveInHierarchy()) return;
    std::vector<Handle<Handler>> handlers;
    ForEachEnabled<Handler>(*object, [&](Handler& handler) { handlers.emplace_back(&handler); });
    for (const Handle<Handler>& handler : handlers) {
        // An earlier handler may have destroyed this one, which leaves its handle empty.
        if (handler) Guarded([&] { (handler.Get()->*method)(arguments...); });
    }
}

bool Contains(const std::vector<Handle<SceneObject>>& objects, const SceneObject* object) {
    return std::ranges::find(objects, object, &Handle<SceneObject>::Get) != objects.end();
}

}  // namespace

std::vector<Handle<SceneObject>> EventSystem::RaycastAll(Vec2 screenPosition) {
    std::vector<Handle<SceneObject>> hits;
    WalkAllCanvases([&](const CanvasNode& node) {
        if (IsHit(node, screenPosition)) hits.emplace_back(&node.Object);
    });
    // The walk meets what lies beneath first.
    std::ranges::reverse(hits);
    return hits;
}

Handle<SceneObject> EventSystem::Pick(Vec2 screenPosition) {
    const std::vector<Handle<SceneObject>> hits = RaycastAll(screenPosition);
    return hits.empty() ? nullptr : hits.front();
}

void EventSystem::SetSelected(Handle<SceneObject> object) {
    if (object.Get() == selected.Get()) return;
    // The field changes before the notice, so `OnDeselect` already sees the new selection. If that
    // handler selects something else, the outdated `OnSelect` is not sent.
    Send(std::exchange(selected, object), &ISelectHandler::OnDeselect);
    if (selected.Get() == object.Get()) Send(object, &ISelectHandler::OnSelect);
}

void EventSystem::Update() {
    for (const Touch& touch : Input::Touches()) Route(touch);
    if (Input::Touches().empty()) RouteMouse();
    // Kept up to date during touches too, so that the mouse's next delta does not span them. It
    // comes last because `RouteMouse` compares with the previous frame.
    lastPointerPosition = Input::PointerPosition();
}

void EventSystem::Route(const Touch& touch) {
    const PointerEvent event{.PointerId = touch.Id,
                             .Position = touch.Position,
                             .PressPosition = touch.StartPosition,
                             .Delta = touch.Delta,
                             .Hit = Pick(touch.Position)};
    // Told by address within the list of touches. One touch alone hovers, since there is a single
    // `hovered` chain.
    const bool isPrimary = &touch == &Input::Touches().front();
    if (isPrimary) Hover(event);

    if (touch.Phase == TouchPhase::Began) {
        Begin(event);
    } else if (const auto found = presses.find(touch.Id); found != presses.end()) {
        const bool isCanceled = touch.Phase == TouchPhase::Canceled;
        // The last frame's travel still counts, so a quick flick that crosses the threshold as it
        // lifts is a drag and not a click.
        if (!isCanceled) Move(found->second, event);
        // The press leaves the map before its last events go out, so it no longer holds its drag
        // taker against other pointers.
        if (!touch.IsDown()) End(presses.extract(found).mapped(), event, isCanceled);
    }

    // A lifted finger is over nothing.
    if (isPrimary && !touch.IsDown() && touch.Id != Input::kMouseTouchId) Hover({.Position = touch.Position});
}

void EventSystem::Begin(const PointerEvent& event) {
    // A press on nothing, or where no parent can be selected, clears the selection.
    SetSelected(FindHandler<ISelectHandler>(event.Hit));
    if (!event.Hit) return;

    // Without a hit no press is stored, and the rest of that touch is ignored apart from hovering.
    const Press& press =
        presses[event.PointerId] = {.Hit = event.Hit, .Pressed = FindHandler<IPointerHandler>(event.Hit)};
    for (Handle<SceneObject> step = event.Hit; step; step = step->Parent()) {
        Send(step, &IDragHandler::OnDragPossible, event);
    }
    Send(press.Pressed, &IPointerHandler::OnPointerDown, event);
}

void EventSystem::Move(Press& press, const PointerEvent& event) {
    // With a threshold of 10, a travel of exactly 10 is still a press.
    if (!press.PassedThreshold && glm::distance(event.Position, event.PressPosition) > pixelDragThreshold) {
        // Set before the search, so that a taker is sought once in a press. If none is found, the
        // press goes on and may still end as a click.
        press.PassedThreshold = true;
        const Handle<SceneObject> taker = FindDragTaker(press.Hit, event);
        const auto dragsTaker = [&](const auto& other) { return other.second.Dragged.Get() == taker.Get(); };
        // An object is dragged by one pointer at a time; a second finger on it keeps its plain
        // press.
        if (!taker || std::ranges::any_of(presses, dragsTaker)) return;

        press.Dragged = taker;
        // A scroll view that takes the drag from a button inside it ends the button's press
        // without a click. Emptying `Pressed` keeps `End` from sending a second up event.
        if (press.Pressed.Get() != taker.Get())
            Send(std::exchange(press.Pressed, {}), &IPointerHandler::OnPointerUp, event);
        Send(taker, &IDragHandler::OnBeginDrag, event);
    }
    Send(press.Dragged, &IDragHandler::OnDrag, event);
}

void EventSystem::End(const Press& press, const PointerEvent& event, bool isCanceled) {
    // Settled before the up event, whose handlers may change the scene. Handlers are compared
    // rather than hits, so pressing a button's label and releasing on its edge is a click.
    const bool isClick =
        !isCanceled && !press.Dragged && FindHandler<IPointerHandler>(event.Hit) == press.Pressed.Get();
    Send(press.Pressed, &IPointerHandler::OnPointerUp, event);
    if (isClick) Send(press.Pressed, &IPointerHandler::OnPointerClick, event);
    Send(press.Dragged, &IDragHandler::OnEndDrag, event);
}

void EventSystem::RouteMouse() {
    const Vec2 position = Input::PointerPosition();
    const bool hasMoved = position != lastPointerPosition;
    // A resting mouse costs no raycast, and the hover stays as it was.
    if (!hasMoved && Input::Wheel() == 0) return;

    const PointerEvent event{.PointerId = Input::kMouseTouchId,
                             .Position = position,
                             .Delta = position - lastPointerPosition,
                             .Wheel = Input::Wheel(),
                             .Hit = Pick(position)};
    Hover(event);
    if (event.Wheel != 0) Send(FindHandler<IScrollHandler>(event.Hit), &IScrollHandler::OnScroll, event);
}

void EventSystem::Hover(const PointerEvent& event) {
    std::vector<Handle<SceneObject>> under;
    for (SceneObject* step = event.Hit; step; step = step->Parent()) under.emplace_back(step);

    // Going from one button to another in the same panel, the first gets an exit and the second an
    // enter, while the panel is in both chains and gets neither. Exits go out before enters.
    const std::vector<Handle<SceneObject>> before = std::exchange(hovered, under);
    for (const Handle<SceneObject>& object : before) {
        if (!Contains(under, object)) Send(object, &IHoverHandler::OnPointerExit, event);
    }
    for (const Handle<SceneObject>& object : under) {
        if (!Contains(before, object)) Send(object, &IHoverHandler::OnPointerEnter, event);
    }
}

}  // namespace wf
