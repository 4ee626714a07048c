#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/layer.h"

namespace wf {

class Camera;
class DrawQueue;
class Renderer;

/// The renderers and cameras that are switched on, in the order in which they were. Reached by `Global`.
class RenderWorld {
public:
    /// A renderer stays until a visibility step finds it unlisted or gone.
    void Add(Renderer& renderer);

    void Add(Camera& camera);
    void Remove(const Camera& camera);

    /// Lowest depth first.
    std::vector<Handle<Camera>> Cameras() const;

    void EnqueueVisible(DrawQueue& queue, LayerMask mask) const;
    void UpdateVisibility();

private:
    std::vector<Handle<Renderer>> renderers;
    std::vector<Handle<Camera>> cameras;
};

}  // namespace wf
