#pragma once

#include "framework/core/signal.h"
#include "gamedata/libraries/rewards_library.h"

namespace wf {

/// The claim button of a reached level reward that is not yet claimed was pressed. The reward is a copy: its
/// `RequiredLevel` names the entry of the table.
class ClaimLevelRewardEvent : public Signal<RewardModel> {};
/// The close button, the back key or a tap on the bar.
class LevelRewardCloseInputEvent : public Signal<> {};

}  // namespace wf
