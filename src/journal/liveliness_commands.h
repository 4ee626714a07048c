#pragma once

#include "framework/core/command.h"

// A block comes to life with the share of its pages that the player has collected in this phase.
namespace wf {

class IWindowLight;
struct GameStateModel;

class EnableWindowsCommand : public Command {
    Inject<Ref<IWindowLight>> windowLightRef{this, "windowLightRef"};
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};

    void Execute() override;
};

class UpdateCitySoundCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};

    void Execute() override;
};

}  // namespace wf
