/*
 * Registers the shared reward record and the unlock event in the root context.
 */
#include "progression/rewards/reward_bindings.h"

#include "framework/core/context.h"
#include "gamedata/records/reward_status.h"
#include "gamedata/signals/reward_signals.h"

namespace wf {

void BindRewards(Context& root) {
    root.Bind<RewardStatus>();
    root.Bind<UnlockRewardEvent>();
}

}  // namespace wf
