#include "engine/render/static.h"

#include "engine/render/shape.h"
#include "engine/scene/scene_object.h"

namespace wf {
namespace {

/// About the stretch of street that a portrait screen shows.
constexpr float kCellSize = 12;
/// Cells spare the device the triangles out of view, at the cost of a draw for each cell. Below this many triangles of
/// one material in the whole object, the draws cost more than they spare, so the material is drawn in one piece.
constexpr int kTrianglesWorthSplitting = 1024;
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
    int Column = 0;
    int Row = 0;

    auto operator<=>(const ClusterKey&) const = default;
};

struct Static::Placed {
    Shape* Source;
    Mat4 Transform;
    Bounds Box;
    ClusterKey Key;
};

void Static::Enqueue(DrawQueue& queue) {
    const Mat4 toWorld = Object().LocalToWorld();
    for (const auto& cluster : clusters) cluster->EnqueueIfInView(queue, toWorld);
}

void Static::Awake() {
    std::vector<Placed> shapes;
    Gather(Object(), Mat4(1), shapes);
    std::map<ClusterKey, int> triangles;
    for (const Placed& shape : shapes) triangles[shape.Key] += shape.Source->SharedMesh()->TriangleCount();

    ClusterIndex index;
    for (Placed& shape : shapes) {
        const bool isBlended = shape.Key.SharedMaterial->State().Kind == Surface::Blended;
        const bool isSplit = triangles[shape.Key] >= kTrianglesWorthSplitting;
        const Vec3 center = shape.Box.Center();
        if (isSplit) shape.Key.Column = CellIndex(center.x, kCellSize);
        if (isSplit || isBlended) shape.Key.Row = CellIndex(center.z, isBlended ? kBlendedCellDepth : kCellSize);
        Merge(shape, index);
    }
    if (!clusters.empty()) bounds = clusters.front()->LocalBounds();
    for (const auto& cluster : clusters) {
        bounds.Encapsulate(cluster->LocalBounds().min);
        bounds.Encapsulate(cluster->LocalBounds().max);
    }
}

void Static::Gather(SceneObject& object, const Mat4& transform, std::vector<Placed>& shapes) {
    if (object.GetLayer() == Object().GetLayer()) {
        for (Shape* shape : object.GetComponents<Shape>()) {
            const Bounds placed = shape->LocalBounds().Transformed(transform);
            const bool isLarge = std::max(placed.Size().x, placed.Size().z) > kCellSize;
            shapes.push_back(
                {shape, transform, placed, {shape->SharedMaterial().get(), shape->SortingOrder(), isLarge}});
        }
    }
    for (SceneObject* child : object.Children()) {
        if (child->GetComponent<Static>()) continue;
        const Mat4 pose = ComposeMatrix(child->LocalPosition(), child->LocalRotation(), child->LocalScale());
        Gather(*child, transform * pose, shapes);
    }
}

void Static::Merge(const Placed& shape, ClusterIndex& index) {
    ShapeCluster*& cluster = index[shape.Key];
    if (!cluster) {
        cluster = clusters.emplace_back(std::make_unique<ShapeCluster>(shape.Source->SharedMaterial(), shape.Key.Order))
                      .get();
    }
    cluster->Add(*shape.Source, shape.Transform, shape.Box);
}

}  // namespace wf
