/*
 * Turns a laid-out text into textured quads, rasterising glyphs on demand into a shared page.
 * Build runs AddQuads for the outline and then for the fill; each glyph is looked up by FindOrAdd
 * and, if new, packed by Store on shelves that fill the page from side to side. When something
 * does not fit, the failure travels back up to Build, which starts a new page and lays the whole
 * text again, so that its quads share one texture.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/texture.h"
#include "engine/text/font_face.h"
#include "engine/text/text_layout.h"

namespace wf {
namespace {

constexpr int kPageSide = 1024;
constexpr int kLargestPageSide = 4096;
// White even where clear: Store writes alpha alone, so blending at a glyph's edge brings in no
// dark colour.
constexpr Pixel kClearWhite{255, 255, 255, 0};
/// Clear pixels kept round each glyph, so that its edge fades out instead of being cut off.
constexpr int kPadding = 1;
constexpr float kGlyphReach = 2.f;

/// Glyphs stand between screen pixels. Drawn from a finer copy, they look the same wherever they fall.
constexpr float kOversampling = 1.75f;
constexpr float kSmallestRaster = 12.f;
constexpr float kLargestRaster = 256.f;
/// Sizes and outlines come in steps, so that resizing the window does not fill pages.
constexpr float kSizeStepsPerDoubling = 5.f;
constexpr float kOutlineStepsPerPixel = 2.f;

}  // namespace

int GlyphAtlas::RasterSize(float screenSize) {
    const float wanted = std::clamp(screenSize * kOversampling, kSmallestRaster, kLargestRaster);
    // For 20 screen pixels, 35 are wanted. Its logarithm 5.13 times 5 rounds to 26, and 2 to the
    // power 5.2 gives 37.
    const float step = std::round(std::log2(wanted) * kSizeStepsPerDoubling);
    return static_cast<int>(std::lround(std::exp2(step / kSizeStepsPerDoubling)));
}

GlyphQuads GlyphAtlas::Build(const TextLayout& layout, const TextInk& ink, float pixelsPerUnit,
                             const std::optional<Rect>& shown) {
    if (!page) StartPage(kPageSide);

    std::vector<GlyphQuad> quads;
    const auto addAll = [&] {
        // Quads of a failed attempt point into the page that was given up.
        quads.clear();
        return (ink.OutlineWidth <= 0.f ||
                AddQuads(quads, layout, ink.Outline, ink.OutlineWidth, pixelsPerUnit, shown)) &&
               AddQuads(quads, layout, ink.Fill, 0.f, pixelsPerUnit, shown);
    };
    // The first attempt uses the current page, the next ones fresh pages of 1024, 2048 and 4096.
    // If the last fails too, the quads made before the glyph that did not fit are returned.
    for (int side = kPageSide; !addAll() && side <= kLargestPageSide; side *= 2) StartPage(side);
    return {page, std::move(quads)};
}

void GlyphAtlas::StartPage(int side) {
    page = std::make_shared<Texture>(Picture(side, side, kClearWhite));
    // The slots hold places on the old page, so they must go with it.
    slots.clear();
    shelfX = shelfY = shelfHeight = 0;
}

bool GlyphAtlas::AddQuads(std::vector<GlyphQuad>& quads, const TextLayout& layout, const Color& ink, float outline,
                          float pixelsPerUnit, const std::optional<Rect>& shown) {
    for (const TextGlyph& glyph : layout.Glyphs()) {
        // No glyph reaches two ems and its outline beyond its pen.
        const float reach = kGlyphReach * glyph.Size + outline;
        if (shown && (glyph.Position.y + reach < shown->y || glyph.Position.y - reach > shown->Max().y)) continue;
        // A colour tag replaces the letters' colour, but fades with the text, and fades the outline with it.
        Color tint = glyph.Tint && outline <= 0.f ? *glyph.Tint : ink;
        tint.a = ink.a * (glyph.Tint ? glyph.Tint->a : 1.f);
        if (glyph.Tint && glyph.Tint->a <= 0.f) continue;

        const int pixelSize = RasterSize(glyph.Size * pixelsPerUnit);
        const float unitsPerPixel = glyph.Size / static_cast<float>(pixelSize);
        // A glyph of 10 units at 2 pixels per unit is rasterised at 37, so a unit is 3.7 raster
        // pixels, and so is an outline of one unit.
        const Slot* slot = FindOrAdd(glyph, pixelSize, outline / unitsPerPixel);
        if (!slot) return false;

        const Rect& area = slot->Area;
        // A glyph without ink, such as a space, has a slot but needs no quad.
        if (area.width <= 0.f) continue;
        quads.push_back({{glyph.Position.x + area.x * unitsPerPixel, glyph.Position.y + area.y * unitsPerPixel,
                          area.width * unitsPerPixel, area.height * unitsPerPixel},
                         slot->Uv,
                         tint});
    }
    return true;
}

const GlyphAtlas::Slot* GlyphAtlas::FindOrAdd(const TextGlyph& glyph, int pixelSize, float outline) {
    // Rounded up, so an outline is not thinner than asked: 3.7 pixels become 8 steps, or 4 pixels.
    // The style below uses the rounded value, so that the bitmap matches its key.
    const float outlineSteps = std::ceil(outline * kOutlineStepsPerPixel);
    const Key key{glyph.Face->Id(), glyph.Index, pixelSize, static_cast<int>(outlineSteps),
                  glyph.Embolden,   glyph.Slant};
    if (const auto found = slots.find(key); found != slots.end()) return &found->second;

    const GlyphStyle style{pixelSize, outlineSteps / kOutlineStepsPerPixel, glyph.Embolden, glyph.Slant};
    const std::optional<Slot> slot = Store(glyph.Face->Rasterize(glyph.Index, style));
    // A map's elements stay where they are as others are added, so the pointer holds until
    // StartPage. A failure is not recorded, and the glyph is tried again on the next page.
    return slot ? &slots.emplace(key, *slot).first->second : nullptr;
}

std::optional<GlyphAtlas::Slot> GlyphAtlas::Store(const GlyphBitmap& bitmap) {
    // An empty slot counts as success; nullopt means that the page is full.
    if (bitmap.Coverage.empty()) return Slot{};

    Picture picture(bitmap.Width + 2 * kPadding, bitmap.Height + 2 * kPadding, kClearWhite);
    // On a page of 1024, a picture 40 wide at shelfX 1000 opens a new shelf above the tallest
    // picture of this one.
    if (shelfX + picture.Width() > page->Width()) {
        shelfX = 0;
        shelfY += std::exchange(shelfHeight, 0);
    }
    if (picture.Width() > page->Width() || shelfY + picture.Height() > page->Height()) return std::nullopt;

    auto coverage = bitmap.Coverage.begin();
    for (int y = 0; y < bitmap.Height; ++y) {
        for (int x = 0; x < bitmap.Width; ++x) picture.At(x + kPadding, y + kPadding).A = *coverage++;
    }
    page->Paste(picture, shelfX, shelfY);

    const Vec2 size(picture.Width(), picture.Height());
    // Area and Uv both include the padding. Moving the corner out by it keeps the ink in place: a
    // bitmap with Left 3 gets an area that starts at 2.
    const Vec2 corner(bitmap.Left - kPadding, bitmap.Bottom - kPadding);
    const Vec2 uvCorner = Vec2(shelfX, shelfY) / page->Size();
    const Vec2 uvSize = size / page->Size();
    shelfX += picture.Width();
    shelfHeight = std::max(shelfHeight, picture.Height());
    return Slot{{corner.x, corner.y, size.x, size.y}, {uvCorner.x, uvCorner.y, uvSize.x, uvSize.y}};
}

}  // namespace wf
