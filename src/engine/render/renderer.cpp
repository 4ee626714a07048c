/*
 * Lists a renderer with the `RenderWorld` while it is enabled and turns its bounds and material
 * into an entry in a draw queue. Each new material passes through `SetMaterial`, which gives up
 * ownership and calls `OnMaterialChanged`. `OwnMaterial` takes the same path with its copy.
 */
#include "engine/render/renderer.h"

#include "engine/core/global.h"
#include "engine/render/draw_queue.h"
#include "engine/render/render_world.h"
#include "engine/scene/scene_object.h"

namespace wf {

void Renderer::Describe(Fields& f) {
    f("material", material);
    f("order", sortingOrder);
}

Bounds Renderer::WorldBounds() const {
    return LocalBounds().Transformed(Object().LocalToWorld());
}

std::shared_ptr<Material> Renderer::SharedMaterial() const {
    return material.Shared();
}

void Renderer::SetMaterial(std::shared_ptr<Material> value) {
    material = std::move(value);
    ownsMaterial = false;
    OnMaterialChanged();
}

std::shared_ptr<Material> Renderer::OwnMaterial() {
    const std::shared_ptr<Material> shared = SharedMaterial();
    if (ownsMaterial || !shared) return shared;
    SetMaterial(shared->Copy());
    // Must follow `SetMaterial`, which clears the flag; otherwise each call would copy the copy.
    ownsMaterial = true;
    return material.Shared();
}

void Renderer::Enqueue(DrawQueue& queue) {
    const std::shared_ptr<Material> shared = SharedMaterial();
    const RenderState state = shared ? shared->State() : RenderState{.Kind = Surface::Blended};
    // A material order of 10 with a sorting order of -2 is queued at 8.
    queue.Add(*this, WorldBounds(), state.Kind, state.Order + sortingOrder);
}

void Renderer::OnEnable() {
    SetListed(true);
}

void Renderer::OnDisable() {
    SetListed(false);
}

void Renderer::SetListed(bool value) {
    isListed = value;
    if (isListed) Global<RenderWorld>().Add(*this);
}

}  // namespace wf
