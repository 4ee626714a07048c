#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace wf {

/// One glyph of a shaped run. Distances are in ems.
struct FaceGlyph {
    uint32_t Index = 0;
    int Character = 0;  ///< the first character that the glyph stands for
    float Advance = 0.f;
    Vec2 Offset{0.f};
};

/// How a glyph is turned into pixels.
struct GlyphStyle {
    int PixelSize = 0;
    float Outline = 0.f;  ///< pixels by which the shape grows on every side
    bool Embolden = false;
    bool Slant = false;
};

/// A glyph's coverage, bottom row first. `Left` and `Bottom` place it relative to the pen.
struct GlyphBitmap {
    int Left = 0;
    int Bottom = 0;
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Coverage;
};

/// One font file. Glyphs are unhinted, so a text has the same proportions and line breaks at every size.
class FontFace {
public:
    /// Null when the file is missing or holds no scalable font. A file that is in use is opened only once.
    static std::shared_ptr<const FontFace> Open(const std::filesystem::path& file);
    ~FontFace();

    /// Never shared by two faces of one run of the game, unlike their addresses.
    uint32_t Id() const;
    bool Has(char32_t character) const;
    /// In ems.
    float CapHeight() const;

    /// Shapes the characters `begin` to `end` left to right; the rest of the text serves as context.
    std::vector<FaceGlyph> Shape(std::u32string_view text, int begin, int end) const;
    GlyphBitmap Rasterize(uint32_t glyph, const GlyphStyle& style) const;

private:
    struct Native;
    explicit FontFace(std::unique_ptr<Native> native);

    std::vector<FaceGlyph> ShapeNow(std::u32string_view text, int begin, int end) const;

    std::unique_ptr<Native> native;
};

}  // namespace wf
