#pragma once

#include "engine/input/gestures.h"
#include "framework/core/signal.h"

// A `Vec2` payload is a screen position in pixels from the bottom left, unless its signal says otherwise.
namespace wf {

class TapEvent : public Signal<Gesture> {};
/// A tap that picked no object.
class EmptyTapEvent : public Signal<Vec2> {};
/// A tap that picked nothing, or nothing on a canvas.
class OutsideUITapEvent : public Signal<Vec2> {};

/// For any finger on the world. "Down" comes in every frame between start and up, moving or not.
class TouchStartEvent : public Signal<Vec2> {};
class TouchDownEvent : public Signal<Vec2> {};
class TouchUpEvent : public Signal<Vec2> {};
/// With the frame's movement, also of a finger on the interface.
class TouchMoveEvent : public Signal<Vec2> {};
class UITouchUpEvent : public Signal<Vec2> {};

/// For a finger that is alone.
class SingleTouchStartEvent : public Signal<Vec2> {};
class SingleTouchDownEvent : public Signal<Vec2> {};
class SingleTouchUpEvent : public Signal<Vec2> {};
/// A further finger has landed.
class SingleTouchCancelEvent : public Signal<> {};
/// It is still there a moment later.
class SingleTouchCancelDelayedEvent : public Signal<> {};

/// For two fingers, with the point between them.
class MultiTouchStartEvent : public Signal<Vec2> {};
class MultiTouchDownEvent : public Signal<Vec2> {};
class MultiTouchUpEvent : public Signal<Vec2> {};

/// The two payloads of a drag or swipe step have a type each, so that a command can ask for either.
struct DeltaPosition {
    Vec2 Vector;
};
struct MovePosition {
    Vec2 Vector;
};

class DragStartedEvent : public Signal<Vec2> {};
class DragMovedEvent : public Signal<DeltaPosition, MovePosition> {};
/// Also when a pinch takes over.
class DragStoppedEvent : public Signal<Vec2> {};

class SwipeMovedEvent : public Signal<DeltaPosition, MovePosition> {};
class SwipedLeftEvent : public Signal<> {};
class SwipedRightEvent : public Signal<> {};
/// With the way from where the finger landed to where it lifted.
class SwipeEndEvent : public Signal<Vec2> {};

class PinchStartedEvent : public Signal<Vec2> {};
/// With the pixels that the fingers moved apart in this frame.
class PinchMovedEvent : public Signal<Vec2, float> {};
class PinchStoppedEvent : public Signal<Vec2> {};
/// Degrees turned in this frame, anticlockwise.
class TwistEvent : public Signal<float> {};

}  // namespace wf
