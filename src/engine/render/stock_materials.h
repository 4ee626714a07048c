#pragma once

#include <memory>

#include "engine/render/material.h"

/// The materials of things that name none. They are shared and never null; copy one before changing it.
namespace wf::StockMaterials {

/// Texture times tint times "_Color"; blended, two-sided and untouched by light and fog.
const std::shared_ptr<Material>& Unlit();

/// Lit, graded and fogged. The same arguments give the same material, so that shapes can be merged.
const std::shared_ptr<Material>& Scenery(Surface surface, const std::shared_ptr<Texture>& texture, TextureWrap wrap);

}  // namespace wf::StockMaterials
