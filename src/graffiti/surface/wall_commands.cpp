/*
 * Steers the paint of many walls at once: loading, storing, resolution, which walls take paint and
 * which markers they show. The commands walk one of two lists, all walls or those of the current
 * area. UpdateWallsOfCurrentAreaRefsCommand refills the second from the first, so it has to run
 * after the area changes and before the commands that depend on that list. The name under which
 * paint is loaded and stored is read from the login model on each run.
 */
#include "graffiti/surface/wall_commands.h"

#include "engine/physics/physics.h"
#include "engine/render/frustum.h"
#include "gamedata/save/game_state_model.h"
#include "gamedata/session/login_model.h"
#include "graffiti/surface/wall.h"
#include "world/areas/area_statuses.h"
#include "world/camera/camera_view.h"

namespace wf {
namespace {

/// The darker the phase, the more the paint shines by itself.
float PaintEmissionOf(std::string_view phase) {
    if (phase == "Disruption") return 0.554f;
    if (phase == "Disillusionment") return 0.701f;
    if (phase == "Discovery") return 0.177f;
    // Names are compared exactly, so a phase not listed above, an empty one included, ends up
    // here.
    return 0.5f;
}

bool IsInCurrentArea(const IWall& wall, const BlockStatus& blockStatus) {
    // The first test keeps a wall without a parent area from matching when there is no current
    // area either.
    return blockStatus.CurrentArea && wall.ParentArea() == blockStatus.CurrentArea.Get();
}

}  // namespace

bool IsFacingWall(const ICamera& camera, const IWall& wall) {
    return wall.IsWithinFrustrumPlanes(camera.GetFrustrumPlanes()) && wall.IsPointingAt(camera.Direction());
}

void UpdateWallsOfCurrentAreaRefsCommand::Execute() {
    walls->Clear();
    for (IWall& wall : *allWalls) {
        if (IsInCurrentArea(wall, *blockStatus)) walls->Add(&wall);
    }
}

void LoadLocalWallPaintCommand::Execute() {
    for (IWall& wall : *walls) wall.LoadPaint(loginRef->Get()->Username);
}

void UnloadWallPaintCommand::Execute() {
    for (IWall& wall : *walls) wall.UnloadPaint();
}

// Only the pictures are taken on the game's thread. The walls are looked up again after each wait, since one may have
// gone with its scene.
Routine SavePaintOfWallsInCurrentAreaCommand::SaveAndWait() {
    // Every store is started before the first wait, so they can overlap. Asking a wall also
    // settles a store that has ended, and the search stops at the first wall still busy. The loop
    // therefore ends after a pass in which all walls have answered no.
    for (IWall& wall : *walls) wall.SavePaintInBackground(loginRef->Get()->Username);
    while (walls->Find([](IWall& wall) { return wall.IsSavingPaint(); })) co_await NextFrame();
    Release();
}

void SavePaintOfDirtyWallsCommand::Execute() {
    for (IWall& wall : *walls) {
        if (!wall.IsDirty()) continue;
        const std::string& username = loginRef->Get()->Username;
        // SavePaint skips a wall that is dynamic or in low resolution, so both states are changed
        // before it is called.
        wall.SetDynamic(false);
        wall.SetResolutionMode(username, true);
        wall.SavePaint(username);
    }
}

void SetCurrentAreaWallsResolutionModeCommand::Execute(bool useHighResolution) {
    for (IWall& wall : *walls) wall.SetResolutionMode(loginRef->Get()->Username, useHighResolution);
}

void SetCurrentAreaWallsDynamicCommand::Execute(bool isDynamic) {
    for (IWall& wall : *walls) {
        // Switching off reaches walls out of view too, so none stays dynamic because the camera
        // has turned away.
        if (!isDynamic || IsFacingWall(*cameraRef->Get(), wall)) wall.SetDynamic(isDynamic);
    }
}

void UpdateCurrentAreaWallsDynamicCommand::Execute() {
    // The first pass turns static what the camera no longer faces, the second turns dynamic what
    // it faces. In the other order a wall new in view could be refused, because the places were
    // still taken.
    for (const bool isDynamic : {false, true}) {
        for (IWall& wall : *walls) {
            if (IsFacingWall(*cameraRef->Get(), wall) == isDynamic) wall.SetDynamic(isDynamic);
        }
    }
}

void SetPaintEmissionBasedOnPhaseCommand::Execute() {
    const float emission = PaintEmissionOf(gameStateRef->Get()->CurrentPhase);
    for (IWall& wall : *walls) wall.SetPaintEmission(emission);
}

void SetMaskEnabledForWallsOfCurrentAreaCommand::Execute(bool isEnabled) {
    for (IWall& wall : *walls) wall.SetMaskEnabled(isEnabled);
}

void UpdatePageWallVisualCommand::Execute(bool show) {
    const GameStateModel& gameState = *gameStateRef->Get();
    for (IWall& wall : *walls) {
        if (wall.PageKey().empty()) continue;
        const auto page = gameState.Journal.GetPage(wall.PageKey());
        // A painted wall is passed false even when show is true, which takes away a marker put up
        // earlier.
        if (page && page->IsCollected) wall.ShowPageIndicator(show && !gameState.HasPaintedWall(wall.Id()));
    }
}

void SetCurrentAreaWallPaintIndicatorCommand::Execute(bool show) {
    for (IWall& wall : *walls) wall.ShowPaintIndicator(show && !gameStateRef->Get()->HasPaintedWall(wall.Id()));
}

void MarkDynamicWallsAsPaintedCommand::Execute() {
    GameStateModel& gameState = *gameStateRef->Get();
    for (IWall& wall : *walls) {
        // The second test keeps an id from being added twice when the command runs again for the
        // same walls.
        if (wall.IsDynamic() && !gameState.HasPaintedWall(wall.Id())) gameState.WallsPaintedIds.push_back(wall.Id());
    }
}

void ProcessPaintTriggersCommand::Execute() {
    for (IWall& wall : *walls) wall.ProcessPaintTriggers();
}

void AbortIfWallIsNotInAreaCommand::Execute() {
    if (!IsInCurrentArea(**wall, *blockStatus)) Abort();
}

void AbortIfCurrentAreaHasWallsCommand::Execute() {
    if (walls->Count() > 0) Abort();
}

void SetTappedPointInfoCommand::Execute() {
    tappedPointStatus->ScreenPosition = *screenPosition;
    // The ray supplies the point and the normal, while the wall itself comes from the parameter
    // and is not compared with what the ray hit.
    const std::optional<RaycastHit> hit = Physics::Raycast(cameraRef->Get()->ScreenPointToRay(*screenPosition));
    if (!hit) return Abort();
    // The normal points out of the surface, so it is negated: a normal of (0, 0, -1) gives a
    // rotation that looks along (0, 0, 1).
    tappedPointStatus->WallNormalRotation = LookRotation(-hit->Normal);
    tappedPointStatus->WallPosition = hit->Point;
    tappedPointStatus->Wall = *wall;
}

}  // namespace wf
