/*
 * Translates engine gestures into the signals of the touch input. Some gestures are relayed with
 * just their position, while others pass through handlers that sort them by finger count, picked
 * object or direction. Two pieces of state span gestures: `isPinching`, which makes drags and
 * swipes give way to a pinch, and the handle of the routine that reports a lasting second finger.
 */
#include "world/input/touch_input_view.h"

#include "engine/ui/canvas.h"

namespace wf {
namespace {

constexpr float kCancelDelaySeconds = 0.3f;
// Compared with a squared length, so it stands for a movement of 0.00001 and spares the square
// root.
constexpr float kLeastSquaredMovement = 1e-10f;

}  // namespace

WF_COMPONENT(TouchInputView);

void TouchInputView::Initialize() {
    GestureEvents& gestures = Gestures::Events();
    RelayPosition(gestures.DragStart, dragStartedEvent);
    Listen(gestures.Drag, this, &TouchInputView::OnDrag);
    Listen(gestures.DragEnd, this, &TouchInputView::OnDragEnd);
    Listen(gestures.SimpleTap, this, &TouchInputView::OnSimpleTap);
    Listen(gestures.Swipe, this, &TouchInputView::OnSwipe);
    Listen(gestures.SwipeEnd, this, &TouchInputView::OnSwipeEnd);
    Listen(gestures.TouchDown, this, &TouchInputView::OnTouchDown);
    Listen(gestures.TouchStart, this, &TouchInputView::OnTouchStart);
    Listen(gestures.TouchUp, this, &TouchInputView::OnTouchUp);
    Listen(gestures.Pinch, this, &TouchInputView::OnPinch);
    Listen(gestures.OverInterface, this, [this](const Gesture& gesture) { touchMoveEvent->Dispatch(gesture.Delta); });
    RelayPosition(gestures.InterfaceTouchUp, uiTouchUpEvent);
    RelayPosition(gestures.TwoFingerStart, multiTouchStartEvent);
    RelayPosition(gestures.TwoFingerDown, multiTouchDownEvent);
    RelayPosition(gestures.TwoFingerUp, multiTouchUpEvent);
    Listen(gestures.Twist, this, [this](const Gesture& gesture) { twistEvent->Dispatch(gesture.TwistAngle); });
}

template <class PositionSignal>
void TouchInputView::RelayPosition(GestureEvents::GestureEvent& source, Inject<PositionSignal>& signal) {
    // The lambda keeps a reference to the signal, so pass a member of this view, never a local.
    Listen(source, this, [&signal](const Gesture& gesture) { signal->Dispatch(gesture.Position); });
}

void TouchInputView::OnDrag(const Gesture& gesture) {
    // `OnPinch` has already reported the drag as stopped, so further drag steps would reach
    // listeners that consider it over.
    if (!isPinching) dragMovedEvent->Dispatch({gesture.Delta}, {gesture.Position});
}

void TouchInputView::OnDragEnd(const Gesture& gesture) {
    // The same gesture ends a drag or a pinch. After a pinch only the pinch stop goes out, because
    // the drag stop was sent when the pinch began.
    if (std::exchange(isPinching, false)) return pinchStoppedEvent->Dispatch(gesture.Position);
    dragStoppedEvent->Dispatch(gesture.Position);
}

// A tap on nothing sends all three signals, one on an object without a canvas above it sends two,
// and one on a canvas sends only `tapEvent`.
void TouchInputView::OnSimpleTap(const Gesture& gesture) {
    tapEvent->Dispatch(gesture);
    if (!gesture.PickedObject) emptyTapEvent->Dispatch(gesture.Position);
    const bool isOnCanvas = gesture.PickedObject && gesture.PickedObject->GetComponentInParent<Canvas>();
    if (!isOnCanvas) outsideUITapEvent->Dispatch(gesture.Position);
}

void TouchInputView::OnSwipe(const Gesture& gesture) {
    if (!isPinching) swipeMovedEvent->Dispatch({gesture.Delta}, {gesture.Position});
}

void TouchInputView::OnSwipeEnd(const Gesture& gesture) {
    const Vec2 swipe = gesture.SwipeVector;
    // A swipe must be more horizontal than vertical: (30, 10) is right, (-30, 10) is left, and
    // (20, 20) is neither. The end signal follows in each case.
    if (swipe.x > std::abs(swipe.y)) swipedRightEvent->Dispatch();
    if (swipe.x < -std::abs(swipe.y)) swipedLeftEvent->Dispatch();
    swipeEndEvent->Dispatch(swipe);
}

void TouchInputView::OnTouchStart(const Gesture& gesture) {
    touchStartEvent->Dispatch(gesture.Position);
    if (gesture.TouchCount == 1) return singleTouchStartEvent->Dispatch(gesture.Position);

    singleTouchCancelEvent->Dispatch();
    if (!singleTouchCancelDelayedRoutine) singleTouchCancelDelayedRoutine = StartRoutine(CancelSingleTouchLater());
}

void TouchInputView::OnTouchDown(const Gesture& gesture) {
    touchDownEvent->Dispatch(gesture.Position);
    if (gesture.TouchCount == 1) singleTouchDownEvent->Dispatch(gesture.Position);
    if (glm::dot(gesture.Delta, gesture.Delta) >= kLeastSquaredMovement) touchMoveEvent->Dispatch(gesture.Delta);
}

void TouchInputView::OnTouchUp(const Gesture& gesture) {
    touchUpEvent->Dispatch(gesture.Position);
    if (gesture.TouchCount == 1) singleTouchUpEvent->Dispatch(gesture.Position);
    // The count includes the finger that lifts. At 3, two fingers remain and the delayed cancel
    // stays due; at 2, one remains, so the routine is stopped and its handle cleared for the next
    // second finger.
    if (gesture.TouchCount > 2 || !singleTouchCancelDelayedRoutine) return;
    singleTouchCancelDelayedRoutine->Stop();
    singleTouchCancelDelayedRoutine.reset();
}

void TouchInputView::OnPinch(const Gesture& gesture) {
    // Only the first step of a pinch closes the drag and opens the pinch, in that order; the step
    // itself is then sent as a move as well.
    if (!std::exchange(isPinching, true)) {
        dragStoppedEvent->Dispatch(gesture.Position);
        pinchStartedEvent->Dispatch(gesture.Position);
    }
    pinchMovedEvent->Dispatch(gesture.Position, gesture.PinchDelta);
}

Routine TouchInputView::CancelSingleTouchLater() {
    co_await WaitForSeconds(kCancelDelaySeconds);
    singleTouchCancelDelayedEvent->Dispatch();
}

}  // namespace wf
