#include "engine/render/static.h"

#include "engine/render/shape.h"
#include "engine/scene/scene_object.h"

namespace wf {
namespace {

/// About two thirds of the street that a portrait screen shows.
constexpr float kCellSize = 6;
/// Blended clusters are sorted as wholes, so each is kept to one thin layer.
constexpr float kBlendedCellDepth = 0.02f;

int CellIndex(float coordinate, float cellSize) {
    return static_cast<int>(std::floor(coordinate / cellSize + 0.5f));
}

}  // namespace

WF_COMPONENT(Static);

struct Static::ClusterKey {
    const Material* SharedMaterial;
    int Order;
    /// Large shapes are kept apart, or they would drag their small neighbours into every view.
    bool IsLarge;
    int Column;
    int Row;

    auto operator<=>(const ClusterKey&) const = default;
};

void Static::Enqueue(DrawQueue& queue) {
    const Mat4 toWorld = Object().LocalToWorld();
    for (const auto& cluster : clusters) cluster->EnqueueIfInView(queue, toWorld);
}

void Static::Awake() {
    ClusterIndex index;
    Gather(Object(), Mat4(1), index);
    if (!clusters.empty()) bounds = clusters.front()->LocalBounds();
    for (const auto& cluster : clusters) {
        bounds.Encapsulate(cluster->LocalBounds().min);
        bounds.Encapsulate(cluster->LocalBounds().max);
    }
}

void Static::Gather(SceneObject& object, const Mat4& transform, ClusterIndex& index) {
    if (object.GetLayer() == Object().GetLayer()) {
        for (Shape* shape : object.GetComponents<Shape>()) Merge(*shape, transform, index);
    }
    for (SceneObject* child : object.Children()) {
        if (child->GetComponent<Static>()) continue;
        const Mat4 pose = ComposeMatrix(child->LocalPosition(), child->LocalRotation(), child->LocalScale());
        Gather(*child, transform * pose, index);
    }
}

void Static::Merge(Shape& shape, const Mat4& transform, ClusterIndex& index) {
    const std::shared_ptr<Material> shared = shape.SharedMaterial();
    const Bounds placed = shape.LocalBounds().Transformed(transform);
    const float cellDepth = shared->State().Kind == Surface::Blended ? kBlendedCellDepth : kCellSize;
    const ClusterKey key{shared.get(), shape.SortingOrder(), std::max(placed.Size().x, placed.Size().z) > kCellSize,
                         CellIndex(placed.Center().x, kCellSize), CellIndex(placed.Center().z, cellDepth)};

    ShapeCluster*& cluster = index[key];
    if (!cluster) cluster = clusters.emplace_back(std::make_unique<ShapeCluster>(shared, shape.SortingOrder())).get();
    cluster->Add(shape, transform, placed);
}

}  // namespace wf
