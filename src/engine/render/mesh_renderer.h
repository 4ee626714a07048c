#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace wf {

/// Draws a mesh at its object's pose. Without a material it is drawn as solid scenery.
class MeshRenderer : public Renderer {
public:
    void Describe(Fields& f) override;

    /// May be null, and may be shared with other renderers.
    virtual std::shared_ptr<Mesh> SharedMesh() const { return mesh.Shared(); }
    void SetMesh(std::shared_ptr<Mesh> value) { mesh = std::move(value); }

    std::shared_ptr<Material> SharedMaterial() const override;
    Bounds LocalBounds() const override;
    void Draw(RenderPass& pass) override;

private:
    Asset<Mesh> mesh;
};

}  // namespace wf
