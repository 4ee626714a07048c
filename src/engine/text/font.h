#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/core/resources.h"
#include "engine/text/glyph_map.h"

namespace wf {

class FontFace;

/// The face that draws a character, and what must be faked because the font has no such file.
struct FaceChoice {
    const FontFace* Face = nullptr;
    float LineHeight = 1.f;
    bool Embolden = false;
    bool Slant = false;

    bool operator==(const FaceChoice&) const = default;
};

/// A typeface with its styles and the font that stands in for the characters it lacks. See docs/text.md for the file.
class Font {
public:
    static constexpr std::string_view kExtensions[] = {".font"};
    static std::shared_ptr<Font> Load(const ResourceFile& file);

    /// The font of a text that names none.
    static std::shared_ptr<Font> Default();

    /// In ems.
    float LineHeight() const { return lineHeight; }
    float CapHeight() const;

    /// The first font of the chain that has the character; this one when none has.
    FaceChoice Choose(char32_t character, bool bold, bool italic) const;

    /// Applies the glyph maps of the whole chain.
    StyledText MapGlyphs(StyledText text) const;

private:
    friend class FontReader;

    FaceChoice Styled(bool bold, bool italic) const;

    /// Regular, bold, italic, bold italic; only the first is always there.
    std::array<std::shared_ptr<const FontFace>, 4> faces;
    std::shared_ptr<const Font> fallback;
    GlyphMap glyphMap;
    float lineHeight = 1.25f;
};

}  // namespace wf
