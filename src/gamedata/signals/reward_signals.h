#pragma once

#include "framework/core/signal.h"

namespace wf {

/// Hands out the reward that `RewardStatus` holds. The root records it before the dispatch returns.
class UnlockRewardEvent : public Signal<> {};

}  // namespace wf
