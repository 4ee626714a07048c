/*
 * Draws a sprite as one tinted rectangle through a batch. `LocalRect` supplies the rectangle for
 * both drawing and bounds, so the two agree. Without a sprite nothing is drawn.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/batch.h"
#include "engine/render/stock_materials.h"
#include "engine/scene/scene_object.h"

namespace wf {

WF_COMPONENT(SpriteRenderer);

void SpriteRenderer::Describe(Fields& f) {
    Renderer::Describe(f);
    f("sprite", sprite);
    f("color", color);
}

std::shared_ptr<Material> SpriteRenderer::SharedMaterial() const {
    const std::shared_ptr<Material> given = Renderer::SharedMaterial();
    return given ? given : StockMaterials::Unlit();
}

Bounds SpriteRenderer::LocalBounds() const {
    const Rect rect = LocalRect();
    return {Vec3(rect.Min(), 0), Vec3(rect.Max(), 0)};
}

void SpriteRenderer::Draw(RenderPass& pass) {
    if (!sprite) return;
    Batch batch(pass);
    batch.SetStyle({.MainTexture = sprite->GetTexture().get(), .CustomMaterial = SharedMaterial().get()});
    batch.SetTransform(Object().LocalToWorld());
    batch.AddRect(LocalRect(), color);
}

Rect SpriteRenderer::LocalRect() const {
    if (!sprite) return {};
    // A pivot of (0.5, 0) on a sprite 2 wide and 1 high gives corners (-1, 0) and (1, 1).
    const Vec2 corner = -sprite->Pivot() * sprite->WorldSize();
    return Rect::FromCorners(corner, corner + sprite->WorldSize());
}

}  // namespace wf
