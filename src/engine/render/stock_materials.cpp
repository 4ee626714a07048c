/*
 * Makes each stock material when it is first asked for and keeps it in one global `Stock`, so
 * later calls return the same object.
 */
#include "engine/render/stock_materials.h"

#include <map>
#include <tuple>

#include "engine/core/global.h"
#include "engine/core/resources.h"
#include "engine/render/shader.h"

namespace wf::StockMaterials {
namespace {

struct Stock {
    std::shared_ptr<Material> Unlit;
    // Textures are told apart by address, so two with equal pixels get separate materials.
    std::map<std::tuple<Surface, const Texture*, TextureWrap>, std::shared_ptr<Material>> Scenery;
};

}  // namespace

const std::shared_ptr<Material>& Unlit() {
    std::shared_ptr<Material>& material = Global<Stock>().Unlit;
    if (material) return material;
    material = std::make_shared<Material>(Resources::Load<Shader>("Shaders/Unlit"),
                                          RenderState{.Kind = Surface::Blended, .IsTwoSided = true});
    return material;
}

const std::shared_ptr<Material>& Scenery(Surface surface, const std::shared_ptr<Texture>& texture, TextureWrap wrap) {
    // The lookup inserts a null entry for a new key, which is filled in below. References into a
    // `std::map` survive later insertions, so the returned one stays valid.
    std::shared_ptr<Material>& material = Global<Stock>().Scenery[{surface, texture.get(), wrap}];
    if (material) return material;
    material = std::make_shared<Material>(Resources::Load<Shader>("Shaders/Scenery"), RenderState{.Kind = surface});
    material->SetTexture(Material::kMainTexture, texture);
    material->SetTextureWrap(Material::kMainTexture, wrap);
    return material;
}

}  // namespace wf::StockMaterials
