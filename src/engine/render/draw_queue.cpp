#include "engine/render/draw_queue.h"

#include <algorithm>
#include <tuple>

#include "engine/render/graphics.h"

namespace wf {
namespace {

/// The sine of the pitch beyond which a camera counts as looking up or down.
constexpr float kSteepView = 0.7f;

/// The city is made of upright layers. Measuring depth on the level keeps a tall one behind a low one in front of it
/// when the camera tilts.
Vec3 DepthAxis(Vec3 forward) {
    return std::abs(forward.y) > kSteepView ? forward : Vec3(forward.x, 0, forward.z);
}

}  // namespace

DrawQueue::DrawQueue(const Viewpoint& viewpoint)
    : viewpoint(viewpoint), frustum(viewpoint.ViewProjection), depthAxis(DepthAxis(viewpoint.Forward)) {}

void DrawQueue::Add(Drawable& drawable, const Bounds& worldBounds, Surface kind, int order) {
    const float depth = glm::dot(worldBounds.Center(), depthAxis);
    if (kind == Surface::Blended) {
        blended.push_back({kind, order, -depth, &drawable});
    } else {
        solid.push_back({kind, order, depth, &drawable});
    }
}

void DrawQueue::DrawSolid(RenderPass& pass) {
    // A graphics card rejects hidden pixels for next to nothing; a processor pays for each.
    if (Graphics::IsSoftwareDevice()) {
        occlusion.emplace(viewpoint);
        for (const Item& item : solid) item.Target->AddOccluders(*occlusion);
        pass.SetOcclusion(&*occlusion);
    }
    SortAndDraw(solid, pass);
}

void DrawQueue::SortAndDraw(std::vector<Item>& items, RenderPass& pass) {
    std::ranges::stable_sort(items, {}, [](const Item& item) { return std::tuple(item.Kind, item.Order, item.Rank); });
    for (const Item& item : items) item.Target->Draw(pass);
}

}  // namespace wf
