#pragma once

#include "framework/core/signal.h"

namespace wf {

/// The reward popup is finished and its state removes itself. The state that opened it answers as its parent.
class StencilRewardDoneEvent : public Signal<> {};
/// Closes the reward popup at once, without its animation.
class StencilRewardSkipEvent : public Signal<> {};

}  // namespace wf
