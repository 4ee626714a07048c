#include "engine/render/shape_cluster.h"

#include <algorithm>

#include "engine/render/draw_queue.h"
#include "engine/render/graphics.h"
#include "engine/render/render_pass.h"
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
    if (mesh->TriangleCount() == 0) return;
    if (!culler ||
        !culler->Select(pass.View(), localToWorld, material->State().IsTwoSided, mesh->Indices(), selection)) {
        pass.Draw(*mesh, *material, localToWorld);
    } else if (!selection.empty()) {
        pass.Draw(*mesh, *material, localToWorld, selection);
    }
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
    std::vector<TriangleCuller::Part> parts;
    for (Member& member : members) {
        member.IsInMesh = IsShown(member);
        if (!member.IsInMesh) continue;
        const std::size_t firstVertex = geometry.Vertices.size();
        const auto firstIndex = static_cast<std::uint32_t>(geometry.Indices.size());
        member.Source->AppendTo(geometry, member.Transform);
        if (geometry.Vertices.size() == firstVertex) continue;
        Bounds box{geometry.Vertices[firstVertex].Position, geometry.Vertices[firstVertex].Position};
        for (std::size_t i = firstVertex; i < geometry.Vertices.size(); ++i) {
            box.Encapsulate(geometry.Vertices[i].Position);
        }
        parts.push_back({box, firstIndex, static_cast<std::uint32_t>(geometry.Indices.size()) - firstIndex});
    }
    culler.reset();
    if (Graphics::IsSoftwareDevice()) culler.emplace(geometry, std::move(parts));
    mesh = std::make_unique<Mesh>(std::move(geometry));
}

}  // namespace wf
