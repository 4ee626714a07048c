#include "graffiti/mode/graffiti_status_commands.h"

#include "gamedata/save/game_state_model.h"

namespace wf {

void SetSprayEnabledCommand::Execute(bool isEnabled) {
    graffitiStatus->SprayEnabled = isEnabled;
}

void AbortIfSprayEnabledCommand::Execute(bool isEnabled) {
    if (graffitiStatus->SprayEnabled == isEnabled) Abort();
}

void CachePaintedWallsCommand::Execute() {
    graffitiStatus->CachedPaintedWalls = gameStateRef->Get()->WallsPaintedIds;
}

void AllowLeavingGraffitiCommand::Execute() {
    graffitiStatus->CanLeave = true;
}

void BeginLeavingGraffitiCommand::Execute() {
    if (!std::exchange(graffitiStatus->CanLeave, false)) Abort();
}

}  // namespace wf
