/*
 * Copies the current area's data to the game state, the camera and the mood holder at the moment
 * each command runs. `CurrentArea` must therefore be set before the commands that read it; just
 * the mood command accepts its absence.
 */
#include "world/areas/current_area_commands.h"

#include "gamedata/save/game_state_model.h"
#include "world/camera/camera_status.h"
#include "world/camera/camera_train_view.h"
#include "world/moods/mood_holder.h"

namespace wf {

void UpdateGameStateAreaCommand::Execute() {
    gameStateModelRef->Get()->CurrentAreaId = blockStatus->CurrentArea->Id();
}

void UpdateGameSaveAreaPositionCommand::Execute() {
    gameStateModelRef->Get()->PositionInArea = cameraTrainRef->Get()->StraferProgress();
}

void SetCameraStraferCommand::Execute() {
    ICameraTrain& train = *cameraTrainRef->Get();
    // The path goes in before the progress, which is meant for the new path.
    train.SetStrafer(blockStatus->CurrentArea->GetStrafer());
    train.SetStraferProgress(cameraStatus->TargetStrafeProgress);
}

void UpdateMoodCommand::Execute() {
    // With no current area the previous mood stays.
    if (blockStatus->CurrentArea) moodHolderRef->Get()->SetMood(blockStatus->CurrentArea->MoodEffect());
}

void UpdateCameraZoomValuesCommand::Execute() {
    const IArea& area = *blockStatus->CurrentArea;
    cameraStatus->ZoomLength = area.ZoomDistance();
    cameraStatus->VerticalPanMin = area.VerticalPanMin();
    cameraStatus->VerticalPanMax = area.VerticalPanMax();
}

}  // namespace wf
