#pragma once

#include "framework/core/command.h"

namespace wf {

struct BlockStatus;
struct GameStateModel;
struct LocalizationModel;

/// Tells the analytics where the player is: the phase, the block, the street and the area. It does not hold its chain.
class SetCurrentLocationAnalyticsCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    Inject<Ref<LocalizationModel>> localizationModelRef{this, "localizationModelRef"};
    Inject<BlockStatus> blockStatus{this, "blockStatus"};

    void Execute() override;
};

}  // namespace wf
