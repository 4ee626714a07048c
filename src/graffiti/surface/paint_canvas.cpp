/*
 * Holds the paint of one surface in a render texture and draws sprays and stickers into it from
 * the live picture. Before each stroke or stamp a copy of the paint goes to the back of
 * `revertTextures`, and cancelling or reverting copies it back. `isStrokeFinished` tells whether
 * the newest copy belongs to a stroke still open. Drawing and restoring mark the paint as changed,
 * which `TakeChanges` reports once.
 */
#include "graffiti/surface/paint_canvas.h"

#include "engine/core/resources.h"
#include "engine/render/batch.h"
#include "engine/render/render_texture.h"

namespace wf {
namespace {

std::shared_ptr<RenderTexture> MakeTarget(const Texture& like) {
    return std::make_shared<RenderTexture>(like.Width(), like.Height(), RenderTextureSettings{.HasDepth = false});
}

}  // namespace

// The live material is copied because each spray sets its colour, mask and seed; the sticker
// material is shared, as nothing is set on it.
PaintCanvas::PaintCanvas(const Texture& paint)
    : potentialRenderTexture(MakeTarget(paint)),
      liveRenderTexture(MakeTarget(paint)),
      liveCompositMaterial(Asset<Material>("Other/Materials/PaintableSurfaceLiveComposit")->Copy()),
      stickerCompositMaterial(Asset<Material>("Other/Materials/PaintableSurfaceStickerComposit").Shared()) {
    potentialRenderTexture->CopyFrom(paint);
}

void PaintCanvas::BeginStroke() {
    // The exchange lets just the first step of a stroke take a copy, so a stroke of many steps is
    // undone as one.
    if (std::exchange(isStrokeFinished, false)) TakeSnapshot();
}

// The composite reads the live picture texel for texel, so a smaller rectangle leaves the rest of the paint as it is.
void PaintCanvas::Spray(Color color, bool useMask, const Rect& texels) {
    BeginStroke();
    liveCompositMaterial->SetColor(color);
    liveCompositMaterial->SetInt("_UseMask", useMask);
    // Each step scatters differently, so a spray that lingers fills in.
    liveCompositMaterial->SetInt("_Seed", ++sprayCount);
    Composite(*liveCompositMaterial, texels);
}

// Closes an open stroke first and then takes its own copy, so the sticker can be reverted without
// the spray before it.
void PaintCanvas::Stamp() {
    ApplyStroke();
    TakeSnapshot();
    Composite(*stickerCompositMaterial, Rect::FromCorners(Vec2(0), potentialRenderTexture->Size()));
}

void PaintCanvas::ApplyStroke() {
    isStrokeFinished = true;
}

void PaintCanvas::CancelStroke() {
    // Does nothing when no stroke is open; otherwise the newest copy is the paint as it was before
    // that stroke.
    if (!std::exchange(isStrokeFinished, true)) RestoreSnapshot();
}

bool PaintCanvas::RevertAvailable() const {
    // The copy taken for an open stroke does not count: with one copy and a stroke open the answer
    // is false, with two it is true.
    const size_t ofOpenStroke = isStrokeFinished ? 0 : 1;
    return revertTextures.size() > ofOpenStroke;
}

void PaintCanvas::RevertStroke() {
    if (!RevertAvailable()) return;
    ApplyStroke();
    RestoreSnapshot();
}

std::optional<Picture> PaintCanvas::TakeChanges() {
    // Without a graphics device nothing was drawn, and an empty picture must not replace the paint.
    if (!std::exchange(isStaticTextureDirty, false) || potentialRenderTexture->IsBlank()) return std::nullopt;
    return potentialRenderTexture->ReadBack();
}

void PaintCanvas::Composite(const Material& material, const Rect& texels) {
    Batch batch(*potentialRenderTexture);
    batch.SetStyle({.MainTexture = liveRenderTexture.get(), .CustomMaterial = &material});
    batch.AddRect(texels, Color::White);
    isStaticTextureDirty = true;
}

// The back is the newest copy. Below the limit, A B becomes new A B and then A B new. At the
// limit, A B C turns to B C A, and A, the oldest, is overwritten, so no further texture is made.
void PaintCanvas::TakeSnapshot() {
    if (std::ssize(revertTextures) < MAX_UNDO_COUNT) revertTextures.push_front(MakeTarget(*potentialRenderTexture));
    std::ranges::rotate(revertTextures, revertTextures.begin() + 1);
    revertTextures.back()->CopyFrom(*potentialRenderTexture);
}

// Needs at least one copy; its callers check for an open stroke or for `RevertAvailable` first.
void PaintCanvas::RestoreSnapshot() {
    potentialRenderTexture->CopyFrom(*revertTextures.back());
    revertTextures.pop_back();
    isStaticTextureDirty = true;
}

}  // namespace wf
