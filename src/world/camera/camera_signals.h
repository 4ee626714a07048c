#pragma once

#include "framework/core/signal.h"
#include "world/camera/strafer_state.h"

namespace wf {

/// `CameraStatus::PushFactor` already holds the new value.
class CameraPushFactorChangedEvent : public Signal<> {};
/// These follow every change that leaves the push at its end.
class CameraPushedFullyRightEvent : public Signal<> {};
class CameraPushedFullyLeftEvent : public Signal<> {};
class CameraLookAtCompletedEvent : public Signal<> {};

/// Any change of the strafer's state, also to `Moving`.
class CameraReachedStrafeEdgeEvent : public Signal<StraferState> {};
/// The strafer has placed the train.
class CameraStrafedEvent : public Signal<> {};
/// Every second frame while the strafer stands still.
class CameraStrafedEndEvent : public Signal<> {};
/// Every frame, with the strafer's progress and state.
class CameraUpdateTutorialArrows : public Signal<float, StraferState> {};
class CameraFinishFollowPathEvent : public Signal<> {};
class CameraFinishFromToOnPathEvent : public Signal<> {};

}  // namespace wf
