/*
 * Grants XP for walls that are painted in the save now but were not when their ids were copied.
 * The copy has to be taken before new paint reaches the save, or no wall would count as new.
 */
#include "graffiti/mode/painted_wall_commands.h"

#include "gamedata/save/game_state_model.h"
#include "gamedata/signals/xp_signals.h"
#include "graffiti/surface/wall.h"

namespace wf {

void CachePaintedWallsCommand::Execute() {
    graffitiStatus->CachedPaintedWalls = gameStateRef->Get()->WallsPaintedIds;
}

void GiveXPForNewlyPaintedWallsCommand::Execute() {
    const GameStateModel& gameState = *gameStateRef->Get();
    int amount = 0;
    for (const IWall& wall : *walls) {
        const bool wasPainted = std::ranges::count(graffitiStatus->CachedPaintedWalls, wall.Id()) > 0;
        if (wasPainted || !gameState.HasPaintedWall(wall.Id())) continue;
        const auto page = gameState.Journal.GetPage(wall.PageKey());
        // A wall without a journal page gets the plain amount, like one whose page is not
        // collected.
        amount += page && page->IsCollected ? XPModel::XP_FOR_NEW_PAINTED_PAGE_WALL : XPModel::XP_FOR_NEW_PAINTED_WALL;
    }
    // Nothing is dispatched when no wall is new.
    if (amount > 0) increaseXPEvent->Dispatch(amount, XPReason::newwallpainted);
}

}  // namespace wf
