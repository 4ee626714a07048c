#pragma once

#include "framework/core/command.h"

namespace wf {

struct GameStateModel;

/// The titles that are chosen and the paths that earn them.
void BindTitles(Context& root);

/// Grants each path's title of its current tier.
class CheckPathRewardsCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};

    void Execute() override;
};

}  // namespace wf
