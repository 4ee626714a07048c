/*
 * Implements the brush as one scaled dot mesh plus a pool of short-lived copies. Each new position
 * either moves the dot or, for a continuous brush, lays copies along the way from the last one.
 * The copies are drawn in one batch and cleared at the end of the frame.
 */
#include "graffiti/mode/brush_view.h"

#include "engine/core/clock.h"
#include "engine/core/routine.h"
#include "engine/render/batch.h"
#include "engine/render/sprite.h"

namespace wf {
namespace {

constexpr float BRUSH_SIZE = 0.085f;
constexpr float Z_SCALE = 0.001f;
constexpr float INTERPOLATION_STEP_LENGTH = 0.01f;

}  // namespace

WF_COMPONENT(BrushPool);
WF_COMPONENT(BrushView);

void BrushType::Describe(Fields& f) {
    f("mesh", Mesh);
    f("icon", Icon);
    f("size", Size);
    f("sprayFrequency", SprayFrequency);
}

void BrushPool::SpawnDot(const SceneObject& source, Vec3 position) {
    activeDots.push_back(ComposeMatrix(position, source.Rotation(), source.LocalScale()));
}

// Without dots this is a mere point at the pool's own position, so callers that merge bounds
// should ask HasDots first.
Bounds BrushPool::WorldBounds() const {
    if (!mesh || activeDots.empty()) return {Object().Position(), Object().Position()};
    // The dots lie on one line, in order.
    Bounds bounds = mesh->LocalBounds().Transformed(activeDots.front());
    const Bounds last = mesh->LocalBounds().Transformed(activeDots.back());
    bounds.Encapsulate(last.min);
    bounds.Encapsulate(last.max);
    return bounds;
}

void BrushPool::Draw(RenderPass& pass) {
    if (!mesh || activeDots.empty()) return;
    // The corners are built once, since all dots share the mesh and differ only in their
    // transform.
    std::vector<BatchVertex> corners;
    for (const MeshVertex& vertex : mesh->Vertices()) corners.push_back({vertex.Position, vertex.Uv, vertex.Tint});

    Batch batch(pass);
    batch.SetStyle({.CustomMaterial = SharedMaterial().get()});
    for (const Mat4& dot : activeDots) {
        batch.SetTransform(dot);
        batch.AddTriangles(corners, mesh->Indices());
    }
}

void BrushView::Describe(Fields& f) {
    f("meshFilter", meshFilter);
    f("interpolationPool", interpolationPool);
}

void BrushView::Awake() {
    SetEnabled(false);
    // Starts with the prefab's own mesh and the default size and frequency: a continuous brush
    // 0.085 wide.
    SetBrush({.Mesh = meshFilter->SharedMesh(), .Icon = {}});
}

void BrushView::SetPosition(Vec3 position) {
    // The previous position advances even when the move is then refused for coming too soon after
    // the last puff.
    const std::optional<Vec3> from = std::exchange(previousPosition, position);
    const double now = Time::Now();
    // With a frequency of 0.1 and a last puff at 5.00, a call at 5.06 is ignored and one at 5.12
    // moves the dot. A first position does not wait.
    if (from && !(now - timeAtLastPositionSet > selectedBrushType.SprayFrequency)) return;

    timeAtLastPositionSet = now;
    if (from && IsEnabled() && selectedBrushType.SprayFrequency == 0) {
        FillIn(*from, position);
    } else {
        meshFilter->Object().SetPosition(position);
    }
}

void BrushView::FillIn(Vec3 from, Vec3 to) {
    const float distance = glm::distance(from, to);
    // A way of 0.035 gets dots at 0, 0.01, 0.02 and 0.03; the end is left to the next call, which
    // starts there. A distance of zero skips the loop, and with it the division.
    for (float covered = 0; covered < distance; covered += INTERPOLATION_STEP_LENGTH) {
        interpolationPool->SpawnDot(meshFilter->Object(), Lerp(from, to, Clamp01(covered / distance)));
    }
    // The flag keeps one routine pending however many times the brush moves in a frame.
    if (interpolationPool->HasDots() && !std::exchange(isRetiringDots, true)) StartRoutine(RetireDotsAtEndOfFrame());
}

// After the walls have filmed them, and before the next frame's touches.
Routine BrushView::RetireDotsAtEndOfFrame() {
    co_await WaitForEndOfFrame();
    interpolationPool->RetireAll();
    isRetiringDots = false;
}

void BrushView::SetEnabled(bool isEnabled) {
    meshFilter->Object().SetActive(isEnabled);
    if (!isEnabled) previousPosition.reset();
}

void BrushView::SetBrush(const BrushType& brushType) {
    selectedBrushType = brushType;
    meshFilter->SetMesh(brushType.Mesh.Shared());
    interpolationPool->ChangeMesh(brushType.Mesh.Shared());
    // A size of 2 gives a dot 0.17 wide, while the depth stays thin whatever the size.
    meshFilter->Object().SetLocalScale(Vec3(Vec2(brushType.Size * BRUSH_SIZE), Z_SCALE));
}

Bounds BrushView::SprayBounds() const {
    Bounds bounds = meshFilter->WorldBounds();
    // Merging an empty pool would stretch the bounds to wherever the pool object stands.
    if (interpolationPool->HasDots()) {
        const Bounds dots = interpolationPool->WorldBounds();
        bounds.Encapsulate(dots.min);
        bounds.Encapsulate(dots.max);
    }
    return bounds;
}

}  // namespace wf
