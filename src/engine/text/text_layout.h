#pragma once

#include <limits>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/shaped_text.h"

namespace wf {

/// The space that a text is set in.
struct TextBox {
    static constexpr float kUnbounded = std::numeric_limits<float>::infinity();

    Vec2 Size{kUnbounded};
    /// The share of the spare room that lies left of and above the text: (0, 0) is top left, (0.5, 0.5) the centre. On
    /// an unbounded axis the box is as large as the text.
    Vec2 Alignment{0.f};
    bool Wrap = true;
    bool Truncate = false;  ///< leaves out the lines below the box, but never the first
    float LineSpacing = 1.f;
    float MinFontSize = 0.f;  ///< when above 0, the text shrinks down to this size to fit with its words unbroken

    bool operator==(const TextBox&) const = default;
};

struct TextLine {
    int Begin = 0;  ///< characters, the blanks and the line feed at the end included
    int End = 0;
    float Left = 0.f;
    float Width = 0.f;  ///< without the blanks at the end
    float Top = 0.f;
    float Height = 0.f;
    float Baseline = 0.f;
};

/// The size of the lines that `box` breaks the text into, at its own font size.
Vec2 MeasureText(const ShapedText& text, const TextBox& box);

/// A shaped text broken into lines and placed. The origin is the box's top left corner and y points up. Capitals are
/// centred in their line, so a centred label looks centred in any font. Characters are counted without tags.
class TextLayout {
public:
    TextLayout() : TextLayout(ShapedText(), TextBox()) {}
    TextLayout(const ShapedText& text, const TextBox& box);

    /// At least one, and truncated lines too.
    const std::vector<TextLine>& Lines() const { return lines; }
    const std::vector<TextGlyph>& Glyphs() const { return glyphs; }
    /// Of all lines.
    Vec2 Size() const { return size; }
    /// After shrinking to fit.
    float FontSize() const { return fontSize; }
    /// Whether all of the text lies in the box and no word had to be broken.
    bool Fits() const { return fits; }
    int CharacterCount() const { return static_cast<int>(advances.size()); }
    int VisibleCharacterCount() const { return visibleCharacters; }

    /// The line on which a caret in front of the character stands.
    int LineOf(int character) const;
    /// As wide as the character and as high as its line; at the character count, the empty box after the last one.
    Rect CharacterBox(int character) const;
    /// The caret place nearest to a point.
    int CaretAt(Vec2 point) const;

private:
    void Place(const ShapedText& text, const TextBox& box, float scale);

    std::shared_ptr<const Font> font;
    std::vector<TextLine> lines;
    std::vector<TextGlyph> glyphs;
    std::vector<float> lefts;
    std::vector<float> advances;
    Vec2 size{0.f};
    float fontSize = 0.f;
    bool fits = true;
    int visibleCharacters = 0;
};

}  // namespace wf
