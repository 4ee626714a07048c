#include "engine/render/shape_cluster.h"

#include <algorithm>

#include "engine/render/draw_queue.h"
#include "engine/render/shape.h"

namespace wf {

ShapeCluster::ShapeCluster(std::shared_ptr<Material> material, int order)
    : material(std::move(material)), order(order) {}

void ShapeCluster::Add(Shape& shape, const Mat4& transform, const Bounds& shapeBounds) {
    if (members.empty()) bounds = shapeBounds;
    bounds.Encapsulate(shapeBounds.min);
    bounds.Encapsulate(shapeBounds.max);

    // The city is mostly seen along +Z: solid shapes go from near to far, blended ones from far to near.
    const bool isBlended = material->State().Kind == Surface::Blended;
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
    mayBeStale = false;
    if (mesh->TriangleCount() > 0) pass.Draw(*mesh, *material, localToWorld);
}

bool ShapeCluster::IsShown(const Member& member) const {
    return member.Source && member.Source->cluster.Get() == this && member.Source->IsActiveAndEnabled();
}

bool ShapeCluster::IsStale() const {
    const auto differs = [this](const Member& member) { return IsShown(member) != member.IsInMesh; };
    return !mesh || (mayBeStale && std::ranges::any_of(members, differs));
}

void ShapeCluster::BuildMesh() {
    std::ranges::stable_sort(members, {}, &Member::Rank);
    Geometry geometry;
    for (Member& member : members) {
        member.IsInMesh = IsShown(member);
        if (member.IsInMesh) member.Source->AppendTo(geometry, member.Transform);
    }
    mesh = std::make_unique<Mesh>(std::move(geometry));
}

}  // namespace wf
