/*
 * Follows one finger across the rectangle and reports its drag as start, update, and end or cancel
 * events. OnOverInterface decides whether a drag begins, DragStep measures each further move, and
 * the release resets the state. `isDraggingX` and `dragCanceled` hold that state between gestures.
 */
#include "journal/book/switch_page_input_view.h"

#include <algorithm>
#include <cmath>

#include "engine/input/gestures.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace wf {
namespace {

// Compared with a squared length, which saves the root.
constexpr float kStartDistanceSquared = 2500;

}  // namespace

WF_COMPONENT(SwitchPageInputView);

void SwitchPageInputView::Describe(Fields& f) {
    f("dragScreenCoverageMax", dragScreenCoverageMax);
}

void SwitchPageInputView::Initialize() {
    switchPageInputRef->Set(this);
    Listen(Gestures::Events().OverInterface, this, &SwitchPageInputView::OnOverInterface);
    Listen(Gestures::Events().InterfaceTouchUp, this, &SwitchPageInputView::OnReleased);
}

bool SwitchPageInputView::IsBlocked(Vec2 position) const {
    return std::ranges::any_of(EventSystem::RaycastAll(position),
                               [](const Handle<SceneObject>& hit) { return hit && hit->Tag() == BLOCK_TAG; });
}

void SwitchPageInputView::OnOverInterface(const Gesture& gesture) {
    const auto rect = RectTransform::Of(Object());
    if (!rect || !rect->ContainsScreenPoint(gesture.Position)) return;
    const Vec2 start = gesture.Position - gesture.SwipeVector;
    if (IsBlocked(start)) return;
    // With two touches the difference is 1, not 0, so the gesture is ignored.
    if (gesture.TouchCount - 1 != currentFingerIndex) return;
    if (dragCanceled) return;

    if (isDraggingX) return DragStep(start, gesture.Position);
    const Vec2 moved = gesture.Position - start;
    if (glm::dot(moved, moved) < kStartDistanceSquared) return;
    dragCanceled = false;
    isDraggingX = true;
    // The first update counts from here, leaving out the distance it took to start.
    previousScreenPosition = gesture.Position;
    flipJournalInputStartEvent->Dispatch();
}

void SwitchPageInputView::DragStep(Vec2 start, Vec2 position) {
    const float travel = dragScreenCoverageMax * static_cast<float>(Screen::Width());
    // Leftward is positive. On a screen 1000 wide a turn takes 350 pixels, so moving from 600 to
    // 565 gives 0.1.
    const float delta = std::clamp((previousScreenPosition.x - position.x) / travel, -1.f, 1.f);
    flipJournalInputUpdateEvent->Dispatch(delta);

    const Vec2 v = start - position;
    const float length = glm::length(v);
    const Vec2 unit = length > 0 ? v / length : Vec2(0.f);
    const float angle = std::abs(std::atan2(unit.y, unit.x)) * 57.29578f;
    // `v` points back to the start, so a rightward drag is measured from 180. Moving 30 right and
    // 40 down gives about 53 degrees, within the limit of 62.5 at length 50.
    const float deviation = position.x <= start.x ? angle : 180 - angle;
    const float limit = 80 + (45 - 80) * std::clamp(length / 100, 0.f, 1.f);
    if (deviation > limit) {
        isDraggingX = false;
        dragCanceled = true;
        flipJournalInputCanceledEvent->Dispatch();
    }
    previousScreenPosition = position;
}

void SwitchPageInputView::OnReleased(const Gesture&) {
    DragEnd();
}

void SwitchPageInputView::DragEnd() {
    if (dragCanceled) {
        // The cancel was already reported, so the release sends no end and only lets the next
        // touch drag.
        dragCanceled = false;
    } else if (isDraggingX) {
        isDraggingX = false;
        flipJournalInputEndEvent->Dispatch();
    }
}

void SwitchPageInputView::DragCanceled() {
    isDraggingX = false;
    dragCanceled = true;
    flipJournalInputCanceledEvent->Dispatch();
}

}  // namespace wf
