#pragma once

#include "framework/core/context.h"

namespace wf {

/// The transition leads nowhere, and the player stays where they are.
class TransitionFailedEvent : public Signal<> {};

/// Carries the camera to the other area of the transition in `TransitionStatus`.
class TransitionContext : public Context {
    void SetBindings() override;
};

}  // namespace wf
