/*
 * Answers yes-or-no questions about painted, shared and still unpainted walls. Each check reads
 * the game state or the walls anew and keeps no result, so an answer can change from one call to
 * the next.
 */
#include "graffiti/surface/wall_conditions.h"

#include "gamedata/save/game_state_model.h"
#include "graffiti/surface/wall.h"

namespace wf {

WF_COMPONENT(PaintWallCondition);
WF_COMPONENT(ShareWallCondition);
WF_COMPONENT(PaintedCurrentAreaWallCondition);
WF_COMPONENT(UnpaintedPageWallCondition);

bool PaintWallCondition::Check() {
    return gameStateRef->Get()->HasPaintedWall(WallId);
}

bool ShareWallCondition::Check() {
    return gameStateRef->Get()->SharedWallModel.HasSessionId(wallId);
}

bool PaintedCurrentAreaWallCondition::Check() {
    // One wall has to reach the duration alone: 0.6 seconds on each of two walls do not meet a
    // minimum of 1.
    return walls->Find([this](const IWall& wall) { return wall.PaintDuration() >= minDuration; });
}

bool UnpaintedPageWallCondition::Check() {
    const GameStateModel& gameState = *gameStateRef->Get();
    return walls->Find([&](const IWall& wall) {
        if (wall.PageKey().empty() || gameState.HasPaintedWall(wall.Id())) return false;
        const auto page = gameState.Journal.GetPage(wall.PageKey());
        return page && page->IsCollected;
    });
}

}  // namespace wf
