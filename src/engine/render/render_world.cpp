/*
 * Keeps the handles of renderers and cameras, queues the renderers that lie in view, and tells
 * objects when they come into sight or leave it. Unlisting a renderer leaves its entry in place
 * until `UpdateVisibility` sweeps it out, so `EnqueueVisible` tests `isListed` itself and does not
 * need that sweep to have run. The sweep first settles every flag, then erases, then notifies.
 */
#include "engine/render/render_world.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/draw_queue.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

namespace wf {
namespace {

struct Sight {
    Frustum Planes;
    LayerMask Mask;
};

bool IsSeen(const Renderer& renderer, const std::vector<Sight>& sights) {
    const Bounds bounds = renderer.WorldBounds();
    return std::ranges::any_of(sights, [&](const Sight& sight) {
        return sight.Mask.Contains(renderer.Object().GetLayer()) && sight.Planes.Intersects(bounds);
    });
}

}  // namespace

void RenderWorld::Add(Renderer& renderer) {
    // A renderer switched off and on between two visibility steps still has its entry; the flag
    // keeps it from getting a second one and being drawn twice.
    if (!std::exchange(renderer.isKnownToWorld, true)) renderers.emplace_back(&renderer);
}

void RenderWorld::Add(Camera& camera) {
    cameras.emplace_back(&camera);
}

void RenderWorld::Remove(const Camera& camera) {
    std::erase_if(cameras, [&](const Handle<Camera>& known) { return !known || known.Get() == &camera; });
}

std::vector<Handle<Camera>> RenderWorld::Cameras() const {
    std::vector<Handle<Camera>> sorted = cameras;
    // A stable sort leaves cameras of equal depth in the order in which they were added.
    std::ranges::stable_sort(sorted, {}, [](const Handle<Camera>& camera) { return camera->Depth(); });
    return sorted;
}

void RenderWorld::EnqueueVisible(DrawQueue& queue, LayerMask mask) const {
    for (Renderer* renderer : renderers) {
        if (!renderer || !renderer->isListed || !mask.Contains(renderer->Object().GetLayer())) continue;
        if (queue.IsInView(renderer->WorldBounds())) renderer->Enqueue(queue);
    }
}

void RenderWorld::UpdateVisibility() {
    std::vector<Sight> sights;
    for (const Camera* camera : cameras) sights.push_back({camera->GetFrustum(), camera->CullingMask()});

    std::vector<Handle<Renderer>> changed;
    for (Renderer* renderer : renderers) {
        if (!renderer) continue;
        const bool isSeen = renderer->isListed && IsSeen(*renderer, sights);
        // An unlisted renderer counts as unseen, so one that was in view is still told that it
        // went out of it.
        if (std::exchange(renderer->isVisible, isSeen) != isSeen) changed.emplace_back(renderer);
        // Falls together with the entry that is erased below, so that a later `Add` enters the
        // renderer again.
        renderer->isKnownToWorld = renderer->isListed;
    }
    std::erase_if(renderers, [](const Handle<Renderer>& renderer) { return !renderer || !renderer->isListed; });

    // Listeners may add and remove renderers, so they are told only now.
    for (const Handle<Renderer>& renderer : changed) {
        if (!renderer) continue;
        renderer->Object().Notify(renderer->isVisible ? &Component::OnBecameVisible : &Component::OnBecameInvisible);
    }
}

}  // namespace wf
