#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace wf {

class Picture;
class Texture;

namespace ColorHelper {

/// Six or eight digits, after "#", "0x" or nothing. Other text is logged and gives opaque black.
Color HexToColor(std::string_view hex);
/// Other text than up to eight digits is logged and gives 0.
uint32_t HexToUint(std::string_view hex);

/// "#RRGGBB" and "#RRGGBBAA", by `ToByte`.
std::string ColorToHex(Color color);
std::string ColorToHexWithAlpha(Color color);
/// Clamps and rounds down: 0.5 gives 127.
uint8_t ToByte(float channel);

/// Hue, saturation, lightness and alpha, each in 0..1.
Color HslToRgba(Vec4 hsl);
Vec4 RgbaToHsl(Color rgba);
float HueToRgb(float p, float q, float t);

/// The opaque mean of the pixels that are not clear; black when all are.
Color GetDominantColor(const Picture& picture);
/// For a texture whose pixels are only on the graphics device.
Color GetDominantColorUnreadableTexture(const Texture& texture);

}  // namespace ColorHelper
}  // namespace wf
