#include "framework/helpers/color_helper.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/core/log.h"
#include "engine/render/render_texture.h"

namespace wf::ColorHelper {
namespace {

constexpr size_t kRgbDigits = 6;
constexpr size_t kRgbaDigits = 8;

/// Drops every "0x", "x" and "#".
std::string Digits(std::string_view hex) {
    const auto isX = [&](size_t index) { return index < hex.size() && (hex[index] == 'x' || hex[index] == 'X'); };
    std::string digits;
    for (size_t i = 0; i < hex.size(); ++i) {
        if (!isX(i) && hex[i] != '#' && !(hex[i] == '0' && isX(i + 1))) digits += hex[i];
    }
    return digits;
}

}  // namespace

Color HexToColor(std::string_view hex) {
    const std::string digits = Digits(hex).substr(0, kRgbaDigits);
    if (const auto color = Color::FromHex(digits); color && digits.size() >= kRgbDigits) return *color;
    Log::Error("'{}' is not a colour of six or eight hexadecimal digits.", hex);
    return Color::Black;
}

uint32_t HexToUint(std::string_view hex) {
    const std::string digits = Digits(hex);
    const char* const last = digits.data() + digits.size();
    uint32_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), last, number, 16);
    if (error == std::errc() && end == last) return number;
    Log::Error("'{}' is not a number of up to eight hexadecimal digits.", hex);
    return 0;
}

std::string ColorToHex(Color color) {
    return fmt::format("#{:02X}{:02X}{:02X}", ToByte(color.r), ToByte(color.g), ToByte(color.b));
}

std::string ColorToHexWithAlpha(Color color) {
    return fmt::format("{}{:02X}", ColorToHex(color), ToByte(color.a));
}

uint8_t ToByte(float channel) {
    return static_cast<uint8_t>(Clamp01(channel) * 255);
}

Color HslToRgba(Vec4 hsl) {
    const float hue = hsl.x, saturation = hsl.y, lightness = hsl.z;
    const float q = lightness < 0.5f ? lightness * (1 + saturation) : lightness + saturation - lightness * saturation;
    const float p = 2 * lightness - q;
    return {HueToRgb(p, q, hue + 1.f / 3), HueToRgb(p, q, hue), HueToRgb(p, q, hue - 1.f / 3), hsl.w};
}

Vec4 RgbaToHsl(Color rgba) {
    const auto [min, max] = std::minmax({rgba.r, rgba.g, rgba.b});
    const float lightness = (max + min) / 2;
    const float range = max - min;
    if (range == 0) return {0, 0, lightness, rgba.a};

    const float saturation = range / (lightness > 0.5f ? 2 - max - min : max + min);
    const float sixths = max == rgba.r   ? (rgba.g - rgba.b) / range + (rgba.g < rgba.b ? 6 : 0)
                         : max == rgba.g ? (rgba.b - rgba.r) / range + 2
                                         : (rgba.r - rgba.g) / range + 4;
    return {sixths / 6, saturation, lightness, rgba.a};
}

float HueToRgb(float p, float q, float t) {
    if (t < 0) t += 1;
    if (t > 1) t -= 1;
    if (t < 1.f / 6) return p + (q - p) * 6 * t;
    if (t < 1.f / 2) return q;
    if (t < 2.f / 3) return p + (q - p) * (2.f / 3 - t) * 6;
    return p;
}

Color GetDominantColor(const Picture& picture) {
    glm::dvec3 sum(0);
    double count = 0;
    for (const Pixel pixel : picture.Pixels()) {
        if (pixel.A == 0) continue;
        sum += glm::dvec3(pixel.R, pixel.G, pixel.B);
        ++count;
    }
    if (count == 0) return Color::Black;
    const Vec3 mean = sum / (count * 255);
    return {mean.r, mean.g, mean.b};
}

Color GetDominantColorUnreadableTexture(const Texture& texture) {
    RenderTexture copy(texture.Width(), texture.Height(), {.HasDepth = false});
    copy.CopyFrom(texture);
    return GetDominantColor(copy.ReadBack());
}

}  // namespace wf::ColorHelper
