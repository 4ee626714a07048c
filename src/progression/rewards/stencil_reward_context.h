#pragma once

#include "framework/core/context.h"

namespace wf {

/// Records the reward of `RewardStatus`, saves, and shows it until the player taps. It is entered as a child of the
/// state that hands the reward out, dispatches `StencilRewardDoneEvent` when closed and then removes itself; the reward
/// is kept however the popup ends.
class StencilRewardContext : public Context {
    void SetBindings() override;
};

}  // namespace wf
