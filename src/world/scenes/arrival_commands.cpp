/*
 * Small steps that settle the arrival area and camera position after a load. The Abort commands
 * test a condition and stop their sequence, so the commands behind them can rely on it. The others
 * write the chosen id to the game state, resolve it to a live area, and set the strafe progress
 * the camera should aim for.
 */
#include "world/scenes/arrival_commands.h"

#include "gamedata/save/game_state_model.h"
#include "world/areas/area_statuses.h"
#include "world/camera/camera_status.h"

namespace wf {

Ptr<IArea> ArrivalCommand::SavedArea() const {
    // Searches the registered areas, so the answer depends on which scenes are loaded.
    return FindArea(*areaRefs, GameState().CurrentAreaId);
}

bool ArrivalCommand::IsSceneVisited() const {
    // Compares names exactly, which fits MarkLogicSceneAsVisitedCommand, as it stores the name
    // unchanged.
    return std::ranges::count(GameState().VisitedLogicScenes, GameState().LogicScene()) > 0;
}

void AbortIfBlockToLoadArrivalAreaStatusIdIsNullCommand::Execute() {
    if (blockToLoadArrivalAreaStatus->Id.empty()) Abort();
}

void AbortIfBlockToLoadArrivalAreaStatusIdIsNotNullCommand::Execute() {
    if (!blockToLoadArrivalAreaStatus->Id.empty()) Abort();
}

void AbortIfBlockToLoadArrivalAreaStatusIdDoesNotExistInBlockCommand::Execute() {
    if (!FindArea(*areaRefs, blockToLoadArrivalAreaStatus->Id)) Abort();
}

void AbortIfCurrentAreaIdExistsInBlockCommand::Execute() {
    if (SavedArea()) Abort();
}

void AbortIfCurrentAreaIdDoesNotExistsInBlockCommand::Execute() {
    if (!SavedArea()) Abort();
}

void AbortIfCurrentBlockIsAlreadyVisitedCommand::Execute() {
    if (IsSceneVisited()) Abort();
}

void AbortIfCurrentBlockIsNotAlreadyVisitedCommand::Execute() {
    if (!IsSceneVisited()) Abort();
}

void AbortIfAreaPreventsBlockVisitCommand::Execute() {
    if (blockStatus->CurrentArea->PreventSceneVisit()) Abort();
}

void SetGameStateModelCurrentAreaIdToBlockToLoadAreaStatusIdCommand::Execute() {
    GameState().CurrentAreaId = blockToLoadArrivalAreaStatus->Id;
}

void SetGameStateModelCurrentAreaIdToBlockOpeningAreaIDCommand::Execute() {
    // The block and its opening area must both exist, as neither is checked here.
    GameState().CurrentAreaId = blockRef->Live()->OpeningArea()->Id();
}

void SetGameStateModelCurrentAreaIdToBlockStartAreaIDCommand::Execute() {
    GameState().CurrentAreaId = blockRef->Live()->StartArea()->Id();
}

void SetCameraTargetStrafeToCurrentAreaStartProgressCommand::Execute() {
    // Needs the saved id to name an area of the loaded block, which an abort command can establish
    // beforehand.
    cameraStatus->TargetStrafeProgress = SavedArea()->StartProgress();
}

void SetCameraTargetStrafeToStartAreaStartProgressCommand::Execute() {
    cameraStatus->TargetStrafeProgress = blockRef->Live()->StartArea()->StartProgress();
}

void SetCameraTargetStrafeToGameStateCommand::Execute() {
    const float saved = GameState().PositionInArea;
    // NaN would not be cured by clamping, so it is turned into 0 first. A saved 1.3 becomes 1, and
    // 0.4 stays.
    cameraStatus->TargetStrafeProgress = std::isnan(saved) ? 0 : Clamp01(saved);
}

void SetBlockStatusBlockFromGameStateCommand::Execute() {
    blockStatus->Block = GameState().CurrentBlock;
}

void SetBlockStatusCurrentAreaToGameStateModelCurrentAreaIdCommand::Execute() {
    blockStatus->CurrentArea = SavedArea();
}

void ResetBlockToLoadArrivalAreaStatusIdCommand::Execute() {
    blockToLoadArrivalAreaStatus->Id.clear();
}

}  // namespace wf
