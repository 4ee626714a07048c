#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"

namespace wf {

class Font;
class FontFace;

/// What decides the shapes of a text's glyphs.
struct TextStyle {
    float Size = 40.f;  ///< of one em, in the units of the layout
    bool Bold = false;
    bool Italic = false;
    bool RichText = true;

    bool operator==(const TextStyle&) const = default;
};

/// A glyph to draw. `Face` lives as long as the font that the text was shaped with.
struct TextGlyph {
    const FontFace* Face = nullptr;
    uint32_t Index = 0;
    int Character = 0;
    float Size = 0.f;
    Vec2 Position{0.f};  ///< of the pen: relative to its character when shaped, in the box when laid out
    bool Embolden = false;
    bool Slant = false;
    std::optional<Color> Tint;
};

struct ShapedCharacter {
    char32_t Code = 0;
    float Advance = 0.f;        ///< characters that share a glyph share its width
    float Height = 0.f;         ///< of the line that the character needs
    float CapHeight = 0.f;      ///< of the text's own font at this character's size
    bool StartsCluster = true;  ///< false when it cannot be parted from the character before it
};

/// A text turned into glyphs on one endless line. Colours play no part in it, so colour tags move nothing.
struct ShapedText {
    ShapedText() = default;
    ShapedText(std::shared_ptr<const Font> font, std::string_view text, const TextStyle& style);

    std::shared_ptr<const Font> Source;
    float Size = 0.f;
    ShapedCharacter Blank;  ///< the measures of a line without characters
    std::vector<ShapedCharacter> Characters;
    std::vector<TextGlyph> Glyphs;  ///< in the order of their characters
};

/// Shapes a long plain text a paragraph at a time and keeps each paragraph's shapes for the next call, so that an edit
/// reshapes only the paragraphs that it changed. What it gives is the text shaped whole: nothing is shaped across a
/// line break. Rich text is shaped whole, since a tag may span paragraphs.
class ParagraphShaper {
public:
    /// Replaces what `into` holds, using its storage again.
    void Shape(const std::shared_ptr<const Font>& font, std::string_view text, const TextStyle& style,
               ShapedText& into);

private:
    std::shared_ptr<const Font> font;
    TextStyle style;
    /// By their text, each with its line break.
    std::unordered_map<std::string, ShapedText> paragraphs;
};

}  // namespace wf
