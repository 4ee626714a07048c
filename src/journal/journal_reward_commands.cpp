/*
 * Passes the tapped page's key on as a stencil reward, or an empty key when the pickup status
 * holds no page.
 */
#include "journal/journal_reward_commands.h"

#include "gamedata/records/reward_status.h"
#include "journal/pages/page.h"
#include "progression/rewards/reward_commands.h"

namespace wf {

void SetPickedUpPageStencilToRewardStatusCommand::Execute() {
    const auto page = pagePickupStatus->Page.Get();
    SetPageStencilReward(*rewardStatus, page ? std::string_view(page->PageKey()) : std::string_view());
}

}  // namespace wf
