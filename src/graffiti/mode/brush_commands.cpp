/*
 * Carries out the brush and stroke steps of the painting routes. The brush is created once and
 * then reached through a shared reference, while the stroke commands pass the same call on to each
 * wall they are given.
 */
#include "graffiti/mode/brush_commands.h"

#include "framework/core/context_commands.h"
#include "graffiti/mode/brush.h"
#include "graffiti/mode/graffiti_status.h"
#include "graffiti/mode/wall_search.h"
#include "graffiti/surface/wall.h"

namespace wf {

void InstantiateBrushCommand::Execute() {
    if (const auto view = InstantiateViewPrefab(*context, "Views/Brush")) brushRef->Set(view->GetComponent<IBrush>());
}

void MoveBrushOnWallCommand::Execute() {
    IBrush& brush = *brushRef->Get();
    // Rotation is set before position, because filling in a stroke copies the dot's current
    // rotation into every dot it spawns. Showing the brush comes last, so one that was hidden is
    // placed without filling in from an old spot.
    const std::optional<WallSpot> spot = FindSpotOnWall(*cameraRef->Get(), *touchPosition);
    if (spot) {
        brush.SetRotation(spot->Rotation);
        brush.SetPosition(spot->Position);
    }
    brush.SetEnabled(spot.has_value());
}

void SetBrushEnabledCommand::Execute(bool isEnabled) {
    if (const auto brush = brushRef->Live()) brush->SetEnabled(isEnabled);
}

void AbortIfBrushIsHiddenCommand::Execute() {
    const auto brush = brushRef->Live();
    if (!brush || !brush->IsEnabled()) Abort();
}

void PaintBrushCommand::Execute() {
    // The bounds are read once, after the brush has moved, and shared by all the walls.
    const Bounds spray = brushRef->Get()->SprayBounds();
    for (IWall& wall : *walls) wall.PaintBrush(graffitiStatus->Color, spray);
}

void ApplyStrokeCommand::Execute() {
    for (IWall& wall : *walls) wall.ApplyStroke();
}

void CancelStrokeCommand::Execute() {
    for (IWall& wall : *walls) wall.CancelStroke();
}

void RevertStrokeCommand::Execute() {
    for (IWall& wall : *walls) wall.RevertStroke();
}

}  // namespace wf
