/*
 * Hands a mesh, a material and the object's transform to the render pass, falling back to a stock
 * material or empty bounds where none is set.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/render_pass.h"
#include "engine/render/stock_materials.h"
#include "engine/scene/scene_object.h"

namespace wf {

WF_COMPONENT(MeshRenderer);

void MeshRenderer::Describe(Fields& f) {
    Renderer::Describe(f);
    f("mesh", mesh);
}

std::shared_ptr<Material> MeshRenderer::SharedMaterial() const {
    const std::shared_ptr<Material> given = Renderer::SharedMaterial();
    return given ? given : StockMaterials::Scenery(Surface::Opaque, nullptr, TextureWrap::Clamp);
}

Bounds MeshRenderer::LocalBounds() const {
    return mesh ? mesh->LocalBounds() : Bounds{};
}

void MeshRenderer::Draw(RenderPass& pass) {
    // `drawn` shares ownership until the call is over; without a mesh nothing is drawn.
    if (const std::shared_ptr<Mesh> drawn = SharedMesh()) pass.Draw(*drawn, *SharedMaterial(), Object().LocalToWorld());
}

}  // namespace wf
