#include "progression/rewards/reward_bindings.h"

#include "framework/core/context.h"
#include "progression/rewards/reward_status.h"

namespace wf {

void BindRewards(Context& root) {
    root.Bind<RewardStatus>();
}

}  // namespace wf
