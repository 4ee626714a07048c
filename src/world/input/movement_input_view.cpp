/*
 * Turns touches into the start, update and end signals of a camera movement. The base class keeps
 * the drag's state and does the measuring; the single-touch subclass subscribes to the gestures
 * and passes them on only while fewer than two fingers are down.
 */
#include "world/input/movement_input_view.h"

#include "engine/input/gestures.h"
#include "engine/platform/screen.h"
#include "world/input/movement_signals.h"

namespace wf {
namespace {

/// A wider window shows more street at the same scale, so a drag is measured against the part that a phone would show.
Vec2 PortraitScreenSize() {
    // A 1920 x 1080 window counts as 607.5 wide, while a 1080 x 2400 phone keeps its 1080.
    constexpr float kPortraitAspect = 9.f / 16;
    return {std::min<float>(Screen::Width(), Screen::Height() * kPortraitAspect), Screen::Height()};
}

}  // namespace

WF_COMPONENT(SingleTouchMovementInputView);

void MovementInputView::OnDragStart(const Gesture& gesture) {
    isDragging = true;
    previousScreenPosition = gesture.Position;
    movementInputStartEvent->Dispatch();
}

void MovementInputView::OnDragMove(const Gesture& gesture) {
    if (!isDragging) return;
    // Previous minus current, so a finger going left gives a positive x. With a width of 1080 and
    // a coverage of 0.5, 54 pixels to the left give 54 / 540 = 0.1.
    const Vec2 movement = std::exchange(previousScreenPosition, gesture.Position) - gesture.Position;
    movementInputUpdateEvent->Dispatch(
        glm::clamp(movement / (dragScreenCoverageMax * PortraitScreenSize()), -1.f, 1.f));
}

void MovementInputView::OnTouchUp(const Gesture&) {
    // The exchange lets one start yield one end at most; a touch that lifts without a drag stays
    // silent.
    if (std::exchange(isDragging, false)) movementInputEndEvent->Dispatch();
}

void SingleTouchMovementInputView::Initialize() {
    MovementInputView::Initialize();
    Listen(Gestures::Events().TouchStart, this, &SingleTouchMovementInputView::OnDragStart);
    // `TouchDown` comes every frame, even for a still finger, which is how updates with a zero
    // step arise.
    Listen(Gestures::Events().TouchDown, this, &SingleTouchMovementInputView::OnDragMove);
    Listen(Gestures::Events().TouchUp, this, &SingleTouchMovementInputView::OnTouchUp);
}

void SingleTouchMovementInputView::OnDragStart(const Gesture& gesture) {
    if (gesture.TouchCount < 2) MovementInputView::OnDragStart(gesture);
}

void SingleTouchMovementInputView::OnDragMove(const Gesture& gesture) {
    if (gesture.TouchCount < 2) MovementInputView::OnDragMove(gesture);
}

void SingleTouchMovementInputView::OnTouchUp(const Gesture& gesture) {
    // Lifting one of two fingers still counts two, so the drag goes on until the last finger
    // lifts.
    if (gesture.TouchCount < 2) MovementInputView::OnTouchUp(gesture);
}

}  // namespace wf
