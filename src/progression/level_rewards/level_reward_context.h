#pragma once

#include "framework/core/context.h"

namespace wf {

/// The list of level rewards, added by the root beside its state, so that it opens over the street or the open
/// inventory and leaves that state as it was. A claim opens the reward popup as its own state; the list stays open
/// under it.
class LevelRewardContext : public Context {
    void SetBindings() override;
};

}  // namespace wf
