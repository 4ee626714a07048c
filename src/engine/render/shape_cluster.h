#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/handle.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/triangle_culler.h"

namespace wf {

class DrawQueue;
class Shape;

/// Neighbouring shapes of one material, drawn as one mesh. The mesh is built when the cluster is first drawn, and again
/// only if the shapes that show have changed.
class ShapeCluster : public Owner, public Drawable {
public:
    ShapeCluster(std::shared_ptr<Material> material, int order);

    /// Takes over the drawing of a shape. `transform` and `bounds` place it in the space of the cluster.
    void Add(Shape& shape, const Mat4& transform, const Bounds& bounds);

    const Bounds& LocalBounds() const { return bounds; }

    /// A member may have been shown, hidden or taken away.
    void NoteToggle() { mayBeStale = true; }

    void EnqueueIfInView(DrawQueue& queue, const Mat4& toWorld);
    void Draw(RenderPass& pass) override;
    void AddOccluders(OcclusionGrid& grid) override;

private:
    struct Member {
        Handle<Shape> Source;
        Mat4 Transform;
        /// Lower is drawn first.
        float Rank;
        bool IsInMesh = false;
    };

    bool IsShown(const Member& member) const;
    bool IsStale() const;
    void BuildMesh();

    std::shared_ptr<Material> material;
    int order;
    std::vector<Member> members;
    Bounds bounds;
    Mat4 localToWorld{1};
    std::unique_ptr<Mesh> mesh;
    /// Only where the device works on the processor; a graphics card leaves out what it does not draw for nothing.
    std::optional<TriangleCuller> culler;
    std::vector<std::uint32_t> selection;
    bool mayBeStale = false;
};

}  // namespace wf
