#pragma once

#include "engine/core/math.h"
#include "framework/core/signal.h"

// Each state that moves the camera binds these for itself.
namespace wf {

class MovementInputStartEvent : public Signal<> {};
/// Every frame of a drag, with its step in -1..1: positive when the finger moved left or down, zero when it is held
/// still.
class MovementInputUpdateEvent : public Signal<Vec2> {};
class MovementInputEndEvent : public Signal<> {};

/// The player asks for the area on that side.
class SwitchAreaLeftInputEvent : public Signal<> {};
class SwitchAreaRightInputEvent : public Signal<> {};

}  // namespace wf
