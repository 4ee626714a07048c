#pragma once

#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/text_picture.h"

namespace wf {

class TextLayout;
class Texture;
struct GlyphBitmap;
struct TextGlyph;

struct GlyphQuad {
    Rect Area;  ///< in the layout's coordinates
    Rect Uv;
    Color Tint;
};

/// A text ready to draw: its outlines, then its letters, all from one texture that holding this keeps intact.
struct GlyphQuads {
    std::shared_ptr<Texture> Page;
    std::vector<GlyphQuad> Quads;
};

/// The glyphs of interface texts, packed into a shared texture so that neighbouring texts draw together. A full page is
/// never changed again: a new one takes its place, and the old one ends with the last text that uses it.
class GlyphAtlas {
public:
    /// The size that glyphs are rasterised at to look sharp at `screenSize` pixels to the em.
    static int RasterSize(float screenSize);

    /// `pixelsPerUnit` is the scale at which the layout will appear on screen. Given `shown`, in the layout's
    /// coordinates, lines wholly above or below it may be left out.
    GlyphQuads Build(const TextLayout& layout, const TextInk& ink, float pixelsPerUnit,
                     const std::optional<Rect>& shown = std::nullopt);

private:
    struct Slot {
        Rect Area;  ///< in pixels from the pen
        Rect Uv;
    };
    /// Face, glyph, pixel size, outline steps, emboldened, slanted.
    using Key = std::tuple<uint32_t, uint32_t, int, int, bool, bool>;

    void StartPage(int side);
    bool AddQuads(std::vector<GlyphQuad>& quads, const TextLayout& layout, const Color& ink, float outline,
                  float pixelsPerUnit, const std::optional<Rect>& shown);
    const Slot* FindOrAdd(const TextGlyph& glyph, int pixelSize, float outline);
    std::optional<Slot> Store(const GlyphBitmap& bitmap);

    std::shared_ptr<Texture> page;
    std::map<Key, Slot> slots;
    int shelfX = 0;
    int shelfY = 0;
    int shelfHeight = 0;
};

}  // namespace wf
