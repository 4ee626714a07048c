#pragma once

#include "graffiti/mode/graffiti_status_commands.h"

namespace wf {

class IncreaseXPEvent;
class IWall;
struct GameStateModel;

class CachePaintedWallsCommand : public GraffitiStatusCommand<> {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};

    void Execute() override;
};

/// One grant for all the walls painted since `CachePaintedWallsCommand`. The wall of a collected page is worth more.
class GiveXPForNewlyPaintedWallsCommand : public GraffitiStatusCommand<> {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    Inject<Refs<IWall>> walls{this, "walls"};
    Inject<IncreaseXPEvent> increaseXPEvent{this, "increaseXPEvent"};

    void Execute() override;
};

}  // namespace wf
