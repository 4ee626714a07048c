#pragma once

#include <optional>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/frustum.h"
#include "engine/render/occlusion_grid.h"
#include "engine/render/render_pass.h"

namespace wf {

/// What one camera is about to draw, in the order that is both right and cheap: solid things from near to far, so that
/// hidden pixels are never shaded, and blended things from far to near.
class DrawQueue {
public:
    explicit DrawQueue(const Viewpoint& viewpoint);

    bool IsInView(const Bounds& worldBounds) const { return frustum.Intersects(worldBounds); }

    /// Things of one kind, order and distance are drawn as they were added.
    void Add(Drawable& drawable, const Bounds& worldBounds, Surface kind, int order);

    /// On a software device, what the solid things surely hide is first worked out and handed to the pass, so that
    /// it need not be drawn; the queue must outlive the pass.
    void DrawSolid(RenderPass& pass);
    void DrawBlended(RenderPass& pass) { SortAndDraw(blended, pass); }

private:
    struct Item {
        Surface Kind;
        int Order;
        float Rank;
        Drawable* Target;
    };

    static void SortAndDraw(std::vector<Item>& items, RenderPass& pass);

    Viewpoint viewpoint;
    std::optional<OcclusionGrid> occlusion;
    Frustum frustum;
    Vec3 depthAxis;
    std::vector<Item> solid;
    std::vector<Item> blended;
};

}  // namespace wf
