#pragma once

#include "framework/core/context.h"
#include "shell/scenes/load_scene_signals.h"

namespace wf {

/// Behind a curtain, saves the game and replaces the city with the block and phase that the game state names.
class LoadSceneContext : public Context {
    void SetBindings() override;
};

}  // namespace wf
