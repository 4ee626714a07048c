/*
 * Merges shapes of one material into a single mesh and draws all of it or the triangles that a
 * culler selects. `Add` unlists a shape and ranks it. Later toggles just raise `mayBeStale`; the
 * next `Draw` or `AddOccluders` then compares the members with the mesh and rebuilds it if they
 * differ. `EnqueueIfInView` has to run before those two, as it stores the matrix that they use.
 */
#include "engine/render/shape_cluster.h"

#include <algorithm>

#include "engine/render/draw_queue.h"
#include "engine/render/graphics.h"
#include "engine/render/render_pass.h"
#include "engine/render/shape.h"

namespace wf {
namespace {

/// Smaller boxes hide too little to be worth looking behind.
constexpr float kLeastOccluder = 2;

bool IsLarge(const Bounds& box) {
    const Vec3 size = box.Size();
    // Two long sides make a surface: a wall of 5 by 3 by 0.2 counts, a pole of 0.2 by 5 by 0.2
    // does not.
    const int large = (size.x >= kLeastOccluder) + (size.y >= kLeastOccluder) + (size.z >= kLeastOccluder);
    return large >= 2;
}

}  // namespace

ShapeCluster::ShapeCluster(std::shared_ptr<Material> material, int order)
    : material(std::move(material)), order(order) {}

void ShapeCluster::Add(Shape& shape, const Mat4& transform, const Bounds& shapeBounds) {
    // Starting from the first box keeps the initial value of `bounds` out of the union.
    if (members.empty()) bounds = shapeBounds;
    bounds.Encapsulate(shapeBounds.min);
    bounds.Encapsulate(shapeBounds.max);

    // The city is mostly seen along +Z: solid shapes go from near to far, blended ones from far to near.
    const bool isBlended = material->State().Kind == Surface::Blended;
    // Blended shapes at z 10 and 30 rank -10 and -30, so the farther one is drawn first and the
    // nearer blends over it.
    members.push_back({&shape, transform, isBlended ? -shapeBounds.min.z : shapeBounds.min.z});
    shape.cluster = this;
    shape.SetListed(false);
}

void ShapeCluster::EnqueueIfInView(DrawQueue& queue, const Mat4& toWorld) {
    localToWorld = toWorld;
    const Bounds worldBounds = bounds.Transformed(toWorld);
    const RenderState& state = material->State();
    if (queue.IsInView(worldBounds)) queue.Add(*this, worldBounds, state.Kind, state.Order + order);
}

void ShapeCluster::Draw(RenderPass& pass) {
    if (IsStale()) BuildMesh();
    // Cleared even if nothing differed, so members are compared once after a toggle and not at
    // every draw.
    mayBeStale = false;
    if (mesh->TriangleCount() == 0) return;
    const RenderState& state = material->State();
    // Without a depth test the material shows through whatever stands in front, so nothing may be
    // left out as hidden.
    const OcclusionGrid* occlusion = state.TestsDepth ? pass.Occlusion() : nullptr;
    // False from `Select` means drawing the whole mesh; true with an empty selection means drawing
    // nothing.
    if (!culler ||
        !culler->Select(pass.View(), localToWorld, state.IsTwoSided, occlusion, mesh->Indices(), selection)) {
        pass.Draw(*mesh, *material, localToWorld);
    } else if (!selection.empty()) {
        pass.Draw(*mesh, *material, localToWorld, selection);
    }
}

void ShapeCluster::AddOccluders(OcclusionGrid& grid) {
    if (IsStale()) BuildMesh();
    mayBeStale = false;
    if (culler) culler->AddOccluders(grid, localToWorld);
}

bool ShapeCluster::IsShown(const Member& member) const {
    return member.Source && member.Source->cluster.Get() == this && member.Source->IsActiveAndEnabled();
}

bool ShapeCluster::IsStale() const {
    const auto differs = [this](const Member& member) { return IsShown(member) != member.IsInMesh; };
    // A shape switched off and on again between draws makes no difference, and the mesh is kept.
    return !mesh || (mayBeStale && std::ranges::any_of(members, differs));
}

void ShapeCluster::BuildMesh() {
    std::ranges::stable_sort(members, {}, &Member::Rank);
    Geometry geometry;
    std::vector<TriangleCuller::Part> parts;
    const RenderState& state = material->State();
    const bool hidesWhatIsBehind = state.Kind == Surface::Opaque && state.TestsDepth;
    for (Member& member : members) {
        member.IsInMesh = IsShown(member);
        if (!member.IsInMesh) continue;
        const std::size_t firstVertex = geometry.Vertices.size();
        const auto firstIndex = static_cast<std::uint32_t>(geometry.Indices.size());
        member.Source->AppendTo(geometry, member.Transform);
        // An empty form has no first vertex to start a box from.
        if (geometry.Vertices.size() == firstVertex) continue;
        Bounds box{geometry.Vertices[firstVertex].Position, geometry.Vertices[firstVertex].Position};
        for (std::size_t i = firstVertex; i < geometry.Vertices.size(); ++i) {
            box.Encapsulate(geometry.Vertices[i].Position);
        }
        TriangleCuller::Part& part =
            parts.emplace_back(box, firstIndex, static_cast<std::uint32_t>(geometry.Indices.size()) - firstIndex);
        if (hidesWhatIsBehind && IsLarge(box)) part.Occluder = member.Source->BoxCorners(member.Transform);
    }
    culler.reset();
    // Has to read the geometry before the next line moves it into the mesh.
    if (Graphics::IsSoftwareDevice()) culler.emplace(geometry, std::move(parts));
    mesh = std::make_unique<Mesh>(std::move(geometry));
}

}  // namespace wf
