#pragma once

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace wf {

class SceneObject;

/// Positions and distances are screen pixels. For two fingers the position is the point between them.
struct Gesture {
    Vec2 Position{0.f};
    /// Movement since the previous frame.
    Vec2 Delta{0.f};
    /// Fingers on the world, counting one that is just lifting.
    int TouchCount = 1;
    /// What was under the finger when it landed; empty for the sky.
    Handle<SceneObject> PickedObject{};
    /// From where the finger landed to where it is.
    Vec2 SwipeVector{0.f};
    /// Growth of the distance between two fingers in this frame.
    float PinchDelta = 0.f;
    /// Degrees turned in this frame, anticlockwise.
    float TwistAngle = 0.f;
};

/// Raised at the start of a frame. A touch belongs to the world or to the interface from landing to lifting, and every
/// start is followed by its end, also when the touch is cancelled.
struct GestureEvents {
    using GestureEvent = Event<Gesture>;

    /// For each finger on the world. TouchDown comes in every frame between the two, moving or not.
    GestureEvent TouchStart, TouchDown, TouchUp;
    /// A lone finger lifted without having moved. Comes before its TouchUp.
    GestureEvent SimpleTap;
    /// A lone finger that landed on an object moves. DragEnd also follows every pinch.
    GestureEvent DragStart, Drag, DragEnd;
    /// A lone finger moves, wherever it landed.
    GestureEvent Swipe, SwipeEnd;
    /// Two fingers, or the right mouse button.
    GestureEvent TwoFingerStart, TwoFingerDown, TwoFingerUp;
    /// Two fingers, or the wheel (with Shift to twist).
    GestureEvent Pinch, Twist;
    /// A touch that landed on the interface: every frame while it is down, and when it lifts.
    GestureEvent OverInterface, InterfaceTouchUp;
};

namespace Gestures {

GestureEvents& Events();

/// While false, touches that land on the interface count as touches on the world. True at first.
void SetInterfaceBlocks(bool blocks);

/// Turns this frame's input into events.
void Recognize();

}  // namespace Gestures
}  // namespace wf
