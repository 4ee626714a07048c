#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/shape_cluster.h"

namespace wf {

class Shape;

/// Draws the shapes on its object and below it as a few merged meshes, so that they cost nothing in a frame but the
/// drawing of those in view. The object may move as a whole, and parts may be switched on and off; a part that moves by
/// itself needs a `Static` of its own. Shapes on another layer, and those added after it woke, draw themselves.
class Static : public Renderer {
public:
    void Describe(Fields&) override {}

    Bounds LocalBounds() const override { return bounds; }
    void Enqueue(DrawQueue& queue) override;

    int ClusterCount() const { return static_cast<int>(clusters.size()); }

protected:
    void Awake() override;

private:
    struct ClusterKey;
    struct Placed;
    using ClusterIndex = std::map<ClusterKey, ShapeCluster*>;

    /// The clusters are what is drawn.
    void Draw(RenderPass&) override {}

    void Gather(SceneObject& object, const Mat4& transform, std::vector<Placed>& shapes);
    void Merge(const Placed& shape, ClusterIndex& index);

    std::vector<std::unique_ptr<ShapeCluster>> clusters;
    Bounds bounds;
};

}  // namespace wf
