#pragma once

#include "framework/core/command.h"

namespace wf {

struct PagePickupStatus;
struct RewardStatus;

/// Makes the stencil of the page being picked up the reward, for the popup that a finished write session opens.
class SetPickedUpPageStencilToRewardStatusCommand : public Command {
    Inject<RewardStatus> rewardStatus{this, "rewardStatus"};
    Inject<PagePickupStatus> pagePickupStatus{this, "pagePickupStatus"};

    void Execute() override;
};

}  // namespace wf
