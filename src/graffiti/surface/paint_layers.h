#pragma once

#include <string_view>

namespace wf::PaintLayers {

/// The colliders of a static wall.
inline constexpr std::string_view kWall = "Wall";
/// The colliders of a dynamic wall, which the brush and the stencils look for.
inline constexpr std::string_view kPaintableWall = "PaintableWall";
/// What a dynamic wall films and the player never sees: the brush's dots, a stencil's shape, a sticker being placed.
inline constexpr std::string_view kGhost = "Ghost";

}  // namespace wf::PaintLayers
