/*
 * Binds the touch signals in a single context, so that the view that dispatches them and the
 * chains that answer them meet at the same objects. This differs from the movement signals, which
 * each state binds for itself. The list covers single and multiple touches, taps, drags, swipes,
 * pinches and twists; only binding happens here, no listening.
 */
#include "world/input/touch_bindings.h"

#include "framework/core/context.h"
#include "world/input/touch_signals.h"

namespace wf {

void BindTouchInput(Context& root) {
    root.Bind<TapEvent>();
    root.Bind<EmptyTapEvent>();
    root.Bind<OutsideUITapEvent>();
    root.Bind<TouchStartEvent>();
    root.Bind<TouchDownEvent>();
    root.Bind<TouchUpEvent>();
    root.Bind<TouchMoveEvent>();
    root.Bind<UITouchUpEvent>();
    root.Bind<SingleTouchStartEvent>();
    root.Bind<SingleTouchDownEvent>();
    root.Bind<SingleTouchUpEvent>();
    root.Bind<SingleTouchCancelEvent>();
    root.Bind<SingleTouchCancelDelayedEvent>();
    root.Bind<MultiTouchStartEvent>();
    root.Bind<MultiTouchDownEvent>();
    root.Bind<MultiTouchUpEvent>();
    root.Bind<DragStartedEvent>();
    root.Bind<DragMovedEvent>();
    root.Bind<DragStoppedEvent>();
    root.Bind<SwipeMovedEvent>();
    root.Bind<SwipedLeftEvent>();
    root.Bind<SwipedRightEvent>();
    root.Bind<SwipeEndEvent>();
    root.Bind<PinchStartedEvent>();
    root.Bind<PinchMovedEvent>();
    root.Bind<PinchStoppedEvent>();
    root.Bind<TwistEvent>();
}

}  // namespace wf
