/*
 * Turns a laid-out text into one picture. AddStamps rasterizes the glyphs at their final pixel
 * size and keeps them with their place and colour; RasterizeText measures the stamps, makes a
 * clear ground that just holds them, and Press blends them onto it in the order they were added.
 * Outlines go in before fills, so the letters lie on top. One scale serves the whole text and also
 * turns the pixel bounds back into layout units.
 */
#include "engine/text/text_picture.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/text/font_face.h"
#include "engine/text/text_layout.h"

namespace wf {
namespace {

constexpr float kLongestSide = 2048.f;
/// Keeps the edge clear in the smaller copies that distant text is drawn from.
constexpr int kMargin = 8;

/// A glyph's bitmap, moved to its place in the text.
struct Stamp {
    GlyphBitmap Bitmap;
    Color Ink;
};

// Sizes and positions round to whole pixels: at a scale of 2, a glyph of size 10.3 is rasterized
// at 21 pixels. Glyphs without coverage are dropped, so an empty list means no ink.
void AddStamps(std::vector<Stamp>& stamps, const TextLayout& layout, float scale, const Color& ink, float outline) {
    for (const TextGlyph& glyph : layout.Glyphs()) {
        const int pixelSize = std::max(1, static_cast<int>(std::lround(glyph.Size * scale)));
        GlyphBitmap bitmap =
            glyph.Face->Rasterize(glyph.Index, {pixelSize, outline * scale, glyph.Embolden, glyph.Slant});
        if (bitmap.Coverage.empty()) continue;
        bitmap.Left += static_cast<int>(std::lround(glyph.Position.x * scale));
        bitmap.Bottom += static_cast<int>(std::lround(glyph.Position.y * scale));
        // A glyph's own tint colours its fill; the outline keeps one colour throughout.
        stamps.push_back({std::move(bitmap), outline > 0.f ? ink : glyph.Tint.value_or(ink)});
    }
}

// Blends with straight alpha. White at half coverage on a clear ground gives alpha 0.5 and share
// 1, so the colour stays pure white; on opaque black it gives alpha 1 and a mid grey.
Pixel Over(const Color& ink, float coverage, Pixel ground) {
    const Color below = ground.ToColor();
    const float inkAlpha = ink.a * coverage;
    const float alpha = inkAlpha + below.a * (1.f - inkAlpha);
    // Nothing to divide by when ink and ground are both clear.
    if (alpha <= 0.f) return ground;
    const float share = inkAlpha / alpha;
    return Pixel::From(
        {std::lerp(below.r, ink.r, share), std::lerp(below.g, ink.g, share), std::lerp(below.b, ink.b, share), alpha});
}

void Press(const Stamp& stamp, Picture& picture, int originX, int originY) {
    const GlyphBitmap& bitmap = stamp.Bitmap;
    auto coverage = bitmap.Coverage.begin();
    for (int y = 0; y < bitmap.Height; ++y) {
        for (int x = 0; x < bitmap.Width; ++x, ++coverage) {
            if (*coverage == 0) continue;
            Pixel& pixel = picture.At(bitmap.Left - originX + x, bitmap.Bottom - originY + y);
            pixel = Over(stamp.Ink, static_cast<float>(*coverage) / 255.f, pixel);
        }
    }
}

}  // namespace

TextPicture RasterizeText(const TextLayout& layout, const TextInk& ink, float pixelsPerUnit) {
    // Flourishes and outlines reach beyond the lines.
    const float extent = std::max(layout.Size().x, layout.Size().y) + layout.FontSize() + 2.f * ink.OutlineWidth;
    // A layout of 100 by 40 with font size 20 has extent 120; at 32 pixels per unit that is 3840,
    // so the scale drops to 2032 / 120, about 16.9.
    const float scale = std::min(pixelsPerUnit, (kLongestSide - 2 * kMargin) / extent);

    std::vector<Stamp> stamps;
    if (ink.OutlineWidth > 0.f) AddStamps(stamps, layout, scale, ink.Outline, ink.OutlineWidth);
    AddStamps(stamps, layout, scale, ink.Fill, 0.f);
    if (stamps.empty()) return {};

    int left = std::numeric_limits<int>::max();
    int bottom = left;
    int right = std::numeric_limits<int>::min();
    int top = right;
    for (const Stamp& stamp : stamps) {
        left = std::min(left, stamp.Bitmap.Left - kMargin);
        bottom = std::min(bottom, stamp.Bitmap.Bottom - kMargin);
        right = std::max(right, stamp.Bitmap.Left + stamp.Bitmap.Width + kMargin);
        top = std::max(top, stamp.Bitmap.Bottom + stamp.Bitmap.Height + kMargin);
    }

    // A clear ground in the colour of the letters' edge, so that filtering draws no dark fringe.
    Pixel ground = Pixel::From(stamps.front().Ink);
    ground.A = 0;
    Picture picture(right - left, top - bottom, ground);
    for (const Stamp& stamp : stamps) Press(stamp, picture, left, bottom);

    const auto units = [scale](int pixels) { return static_cast<float>(pixels) / scale; };
    return {std::move(picture), {units(left), units(bottom), units(right - left), units(top - bottom)}};
}

}  // namespace wf
