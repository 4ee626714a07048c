/*
 * Carries out the steps of placing a stencil, sticker or tag. A new one is made from its prefab,
 * given its picture or text and then announced by signal; the others centre it on a wall, select
 * it, and move, scale or delete the selection. What they share is the `Selected` holder and the
 * list of live stencils. A drag needs its offset stored by `SetTransformableDragOffsetCommand`
 * before `UpdateTransformablePositionCommand` reads it.
 */
#include "graffiti/shapes/stencil_commands.h"

#include "analytics/analytics_service_sender.h"
#include "engine/audio/audio.h"
#include "engine/physics/physics.h"
#include "engine/platform/screen.h"
#include "framework/core/context_commands.h"
#include "graffiti/mode/wall_search.h"
#include "graffiti/surface/paint_layers.h"
#include "graffiti/surface/wall.h"
#include "world/camera/camera_view.h"

namespace wf {
namespace {

/// How far before the camera a stencil floats that has found no wall.
constexpr float kFloatingDistance = 3;
// The search tries heights of 0.9, 0.8 and so on down to 0 of the screen, one a frame, so it lasts
// ten frames at most.
constexpr int kSearchRows = 10;
/// A pinch over this share of the screen's width changes the scale by one.
constexpr float kScreenWidthPerScale = 0.3f;

}  // namespace

void InstantiateShapeCommand::Execute() {
    const char* path = *isSticker ? "Views/Stencils/ShapeSticker" : "Views/Stencils/ShapeStencil";
    const auto shape = InstantiateViewPrefab(*context, path)->GetComponent<IShapeStencil>();
    // The picture goes in before the signal goes out, because `GetKey` reads the name of the
    // sprite and a listener may ask for it at once.
    shape->SetShape(*sprite);
    *isSticker ? stickerInstantiatedEvent->Dispatch(shape) : stencilInstantiatedEvent->Dispatch(shape);
}

void InstantiateTextStencilCommand::Execute() {
    const auto library = GraffitiFontLibrary::Get();
    const auto tag = InstantiateViewPrefab(*context, "Views/Stencils/TextStencil")->GetComponent<ITextStencil>();
    // `SetText` measures the ink to centre the tag and fit its collider, so the font has to be in
    // place by then.
    tag->SetFont(font->Font ? *font : library->Fonts.at(library->DefaultIndex()));
    tag->SetText(*text);
    stencilInstantiatedEvent->Dispatch(tag);
}

void CenterInstantiatedStencilOnScreenCommand::Execute() {
    if (!PlaceOnWall(**stencil, 0.5f)) StartRoutine(FindPosition(*stencil));
}

// Casts a ray through the middle column of the screen and lays the stencil where it meets a
// paintable wall. On a miss it returns false and leaves the stencil as it was.
bool CenterInstantiatedStencilOnScreenCommand::PlaceOnWall(IStencil& placed, float screenHeightFactor) const {
    const Ray ray = cameraRef->Live()->ScreenPointToRay(Screen::Size() * Vec2(0.5f, screenHeightFactor));
    const auto hit = Physics::Raycast(ray, LayerMask::Named(PaintLayers::kPaintableWall));
    if (!hit) return false;
    placed.SetPosition(hit->Point);
    // The normal points out of the wall, so its negative makes the stencil look into the wall.
    placed.SetRotation(LookRotation(-hit->Normal));
    return true;
}

Routine CenterInstantiatedStencilOnScreenCommand::FindPosition(Handle<IStencil> placed) {
    const Ray ahead = cameraRef->Live()->ScreenPointToRay(Screen::Size() / 2.f);
    placed->SetPosition(ahead.PointAt(kFloatingDistance));
    placed->SetRotation(LookRotation(ahead.direction));
    // The handle is tested again after each frame, since the stencil may be destroyed while the
    // search waits. If no row meets a wall, it stays afloat.
    for (int row = kSearchRows - 1; row >= 0 && placed; --row) {
        if (PlaceOnWall(*placed, static_cast<float>(row) / kSearchRows)) co_return;
        co_await NextFrame();
    }
}

void RecordSelectStencilAnalyticCommand::Execute() {
    AnalyticsServiceSender::SendStencilSelected(stencil->GetKey());
}

void RecordSelectStickerAnalyticCommand::Execute() {
    AnalyticsServiceSender::SendStickerSelected(sticker->GetKey());
}

void DestroySelectedStencilCommand::Execute() {
    if (const auto selected = selectedRef->Live()) selected->Destroy();
    // Cleared even when nothing live was found, so that no dead selection stays in the holder.
    selectedRef->Set(nullptr);
}

void AbortIfSelectedTransformableCommand::Execute(CommandCondition condition) {
    if (MatchesPresence(condition, selectedRef->Live())) Abort();
}

void UpdateStencilsColliderThicknessCommand::Execute() {
    // With nothing selected no address matches, and all of them become `Thick`.
    for (IStencil& stencil : *stencils)
        stencil.SetColliderDepth(&stencil == selectedRef->Live().Get() ? ColliderDepth::Thin : ColliderDepth::Thick);
}

void SetTransformableDragOffsetCommand::Execute() {
    ITransformable& selected = *selectedRef->Live();
    // With the selection at (500, 800) on the screen and the touch at (450, 760), the offset is
    // (50, 40). Adding it to later touches keeps the selection from jumping under the fingers.
    selected.SetDragOffset(cameraRef->Live()->WorldToScreenPoint(selected.WorldPosition()) - *touchPosition);
}

void UpdateTransformablePositionCommand::Execute() {
    ITransformable& selected = *selectedRef->Live();
    const ICamera& camera = *cameraRef->Live();
    const Vec2 target = *touchPosition + selected.DragScreenOffset();
    const std::optional<WallSpot> spot = FindSpotOnWall(camera, target);
    // Just the position changes here, so the selection keeps the rotation of the last wall it lay
    // on.
    if (!spot) return selected.SetPosition(camera.ScreenPointToRay(target).PointAt(kFloatingDistance));
    selected.SetPosition(spot->Position);
    selected.SetRotation(spot->Rotation);
}

void UpdateTransformableScaleCommand::Execute() {
    // On a screen 1000 pixels wide, a pinch of 150 gives 150 / 1000 / 0.3 = 0.5, which `Scale`
    // adds to the present scale.
    selectedRef->Live()->Scale(*pinchDelta / Screen::Size().x / kScreenWidthPerScale);
}

void PlaceStickerCommand::Execute() {
    for (IWall& wall : *walls) wall.PlaceSticker();
    // Outside the loop, so the sound plays once however many walls there are.
    Audio::PlayOneShot("event:/Soundeffects/Sticker");
}

void DestroyStencilsCommand::Execute() {
    for (IStencil& stencil : *stencils) stencil.Destroy();
}

}  // namespace wf
