/*
 * Declares the view that stands between the engine's gesture events and the touch signals.
 * `Initialize` subscribes, and from then on the handlers run as gestures arrive and end in
 * dispatches on the injected signals. `OnPinch` and `OnDragEnd` switch the pinch flag that
 * `OnDrag` and `OnSwipe` read, while `OnTouchStart` and `OnTouchUp` share the routine's handle.
 */
#pragma once

#include "framework/core/view.h"
#include "world/input/touch_signals.h"

namespace wf {

/// Turns the engine's gestures into signals, so that states answer touches with chains like anything else.
class TouchInputView : public View {
public:
    void Initialize() override;

private:
    // Defined in the .cpp file, so it can be instantiated only there.
    template <class PositionSignal>
    void RelayPosition(GestureEvents::GestureEvent& source, Inject<PositionSignal>& signal);

    void OnDrag(const Gesture& gesture);
    void OnDragEnd(const Gesture& gesture);
    void OnSimpleTap(const Gesture& gesture);
    void OnSwipe(const Gesture& gesture);
    void OnSwipeEnd(const Gesture& gesture);
    void OnTouchStart(const Gesture& gesture);
    void OnTouchDown(const Gesture& gesture);
    void OnTouchUp(const Gesture& gesture);
    void OnPinch(const Gesture& gesture);
    // Dispatches after a delay, unless `OnTouchUp` stops it first.
    Routine CancelSingleTouchLater();

    // The signal types injected from here on are all bound by `BindTouchInput`; a new one needs a
    // line there too.
    Inject<TapEvent> tapEvent{this, "tapEvent"};
    Inject<DragStartedEvent> dragStartedEvent{this, "dragStartedEvent"};
    Inject<DragMovedEvent> dragMovedEvent{this, "dragMovedEvent"};
    // Has two sources: the end of a plain drag and the first step of a pinch.
    Inject<DragStoppedEvent> dragStoppedEvent{this, "dragStoppedEvent"};
    Inject<EmptyTapEvent> emptyTapEvent{this, "emptyTapEvent"};
    Inject<OutsideUITapEvent> outsideUITapEvent{this, "outsideUITapEvent"};
    Inject<SwipeMovedEvent> swipeMovedEvent{this, "swipeMovedEvent"};
    Inject<SwipedLeftEvent> swipedLeftEvent{this, "swipedLeftEvent"};
    Inject<SwipedRightEvent> swipedRightEvent{this, "swipedRightEvent"};
    Inject<SwipeEndEvent> swipeEndEvent{this, "swipeEndEvent"};
    Inject<TouchDownEvent> touchDownEvent{this, "touchDownEvent"};
    Inject<TouchStartEvent> touchStartEvent{this, "touchStartEvent"};
    Inject<TouchUpEvent> touchUpEvent{this, "touchUpEvent"};
    // Sent for a finger on the world only when it has moved, but for one on the interface at each
    // `OverInterface` gesture, without that test.
    Inject<TouchMoveEvent> touchMoveEvent{this, "touchMoveEvent"};
    Inject<UITouchUpEvent> uiTouchUpEvent{this, "uiTouchUpEvent"};
    Inject<SingleTouchDownEvent> singleTouchDownEvent{this, "singleTouchDownEvent"};
    Inject<SingleTouchStartEvent> singleTouchStartEvent{this, "singleTouchStartEvent"};
    Inject<SingleTouchUpEvent> singleTouchUpEvent{this, "singleTouchUpEvent"};
    // Goes out for each finger after the first, whereas the delayed signal below is started once
    // for the whole group.
    Inject<SingleTouchCancelEvent> singleTouchCancelEvent{this, "singleTouchCancelEvent"};
    Inject<SingleTouchCancelDelayedEvent> singleTouchCancelDelayedEvent{this, "singleTouchCancelDelayedEvent"};
    Inject<MultiTouchStartEvent> multiTouchStartEvent{this, "multiTouchStartEvent"};
    Inject<MultiTouchDownEvent> multiTouchDownEvent{this, "multiTouchDownEvent"};
    Inject<MultiTouchUpEvent> multiTouchUpEvent{this, "multiTouchUpEvent"};
    Inject<PinchStartedEvent> pinchStartedEvent{this, "pinchStartedEvent"};
    Inject<PinchMovedEvent> pinchMovedEvent{this, "pinchMovedEvent"};
    Inject<PinchStoppedEvent> pinchStoppedEvent{this, "pinchStoppedEvent"};
    Inject<TwistEvent> twistEvent{this, "twistEvent"};

    /// From the first pinch step to the next drag end.
    bool isPinching = false;
    /// Kept after it has fired, until a finger lifts, so that a third finger does not start another.
    std::optional<RoutineHandle> singleTouchCancelDelayedRoutine;
};

}  // namespace wf
