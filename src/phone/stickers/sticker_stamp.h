#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/render/picture.h"

namespace wf {

class Texture;

namespace StickerStamp {

/// The side, in picture pixels, of a sticker stamped at scale 1.
inline constexpr int STICKER_SIZE = 256;

/// The pixels of a texture: those it was given, or read back from one that was drawn into. Empty for one that holds
/// none.
Picture PixelsOf(const Texture& texture);

/// Draws the stamp over the picture as a square of `STICKER_SIZE` × `scale` centred on `position`, turned by
/// `rotation` degrees. The position is in picture pixels from the top left corner, y growing downwards; a positive
/// rotation turns clockwise as seen. The stamp's clear parts let the picture through.
void Stamp(Picture& picture, const Picture& stamp, Vec2 position, float scale, float rotation);

}  // namespace StickerStamp
}  // namespace wf
