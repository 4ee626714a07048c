/*
 * Breaks a shaped text into lines, shrinks it if the box asks for that, and places lines and
 * glyphs with y pointing up. BreakLines does the breaking at a given scale; BestFontSize tries it
 * at several sizes, and the TextLayout constructor runs it again at the chosen one. Place comes
 * last, since it needs the finished lines and their total size. It fills the left edges and
 * advances by character index, which the caret queries then read.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>

namespace wf {
namespace {

/// A box made exactly as large as the text must hold it, whatever rounding did in between.
constexpr float kSlack = 0.05f;

bool IsBlank(char32_t code) {
    return code == U' ' || code == U'\n' || code == U'\r' || code == U'\u200b';
}

bool IsDash(char32_t code) {
    return code == U'-' || code == U'–' || code == U'—';
}

/// French sets these off with a blank, and still no line may start with one.
bool ClingsToPreviousWord(char32_t code) {
    return std::u32string_view(U"!?:;»।").find(code) != std::u32string_view::npos;
}

// Needs an index of at least 1. A dash allows a break only after a word: `well-known` may part
// behind its hyphen, but in `a -5` the minus stays with its number.
bool MayBreakBefore(const std::vector<ShapedCharacter>& characters, int index) {
    const char32_t code = characters[index].Code;
    const char32_t previous = characters[index - 1].Code;
    if (IsBlank(code) || ClingsToPreviousWord(code) || !characters[index].StartsCluster) return false;
    return IsBlank(previous) || (IsDash(previous) && index >= 2 && !IsBlank(characters[index - 2].Code));
}

/// Lines with their measures but no place yet.
struct Paragraphs {
    std::vector<TextLine> Lines;
    Vec2 Size{0.f};
    bool BrokeWord = false;

    bool FitIn(const TextBox& box) const {
        return !BrokeWord && Size.x <= box.Size.x + kSlack && Size.y <= box.Size.y + kSlack;
    }
};

int FindLineEnd(const std::vector<ShapedCharacter>& characters, int begin, float room, bool& brokeWord) {
    const int count = static_cast<int>(characters.size());
    int wordStart = begin;
    int clusterStart = begin;
    float width = 0.f;
    for (int i = begin; i < count; ++i) {
        // The line feed belongs to the line that it ends.
        if (characters[i].Code == U'\n') return i + 1;
        if (i > begin && MayBreakBefore(characters, i)) wordStart = i;
        if (characters[i].StartsCluster) clusterStart = i;

        width += characters[i].Advance;
        // Blanks may hang over the edge. The first cluster stays however narrow the room is, so
        // every line takes at least one character and BreakLines comes to an end.
        if (width <= room || IsBlank(characters[i].Code) || clusterStart == begin) continue;
        // With room for 50 and characters 10 wide, `one two` overflows at the `w`, and the line
        // ends at 4, before the `t`.
        if (wordStart > begin) return wordStart;
        // The word fills the line from its start, so it is cut between clusters. The flag makes
        // FitIn fail, which drives BestFontSize to a smaller size.
        brokeWord = true;
        return clusterStart;
    }
    return count;
}

TextLine MeasureLine(const ShapedText& text, int begin, int end, float scale, float lineSpacing) {
    float pen = 0.f;
    float width = 0.f;
    float height = begin == end ? text.Blank.Height : 0.f;
    float capHeight = begin == end ? text.Blank.CapHeight : 0.f;
    for (int i = begin; i < end; ++i) {
        const ShapedCharacter& character = text.Characters[i];
        pen += character.Advance;
        // Blanks inside the line count as soon as a visible character follows them; those at the
        // end never do.
        if (!IsBlank(character.Code)) width = pen;
        height = std::max(height, character.Height);
        capHeight = std::max(capHeight, character.CapHeight);
    }
    height *= lineSpacing;
    // Measured from the line's top until Place adds that. With height 50 and capitals 30 high it
    // is -40, which leaves 10 above and 10 below the capitals.
    return {.Begin = begin,
            .End = end,
            .Width = width * scale,
            .Height = height * scale,
            .Baseline = -(height + capHeight) / 2.f * scale};
}

Paragraphs BreakLines(const ShapedText& text, const TextBox& box, float scale) {
    const int count = static_cast<int>(text.Characters.size());
    // Advances stay in the shaped text's units, so the room is converted once instead of each
    // advance.
    const float room = box.Wrap ? (box.Size.x + kSlack) / scale : TextBox::kUnbounded;

    Paragraphs result;
    const auto add = [&](int begin, int end) {
        const TextLine& line = result.Lines.emplace_back(MeasureLine(text, begin, end, scale, box.LineSpacing));
        result.Size = {std::max(result.Size.x, line.Width), result.Size.y + line.Height};
    };
    for (int begin = 0; begin < count; begin = result.Lines.back().End) {
        add(begin, FindLineEnd(text.Characters, begin, room, result.BrokeWord));
    }
    // Gives the caret a line to stand on after a final line feed. It also means that there is at
    // least one line, which LineOf and CaretAt rely on.
    if (count == 0 || text.Characters.back().Code == U'\n') add(count, count);
    return result;
}

/// The largest whole step below the text's own size at which it fits, or else the least size allowed.
float BestFontSize(const ShapedText& text, const TextBox& box) {
    const auto fitsAt = [&](float size) { return BreakLines(text, box, size / text.Size).FitIn(box); };
    // The tests before fitsAt also return early for a text size of 0, which would otherwise be a
    // divisor.
    if (box.MinFontSize <= 0.f || box.MinFontSize >= text.Size || fitsAt(text.Size)) return text.Size;

    float fitting = box.MinFontSize;
    float tooLarge = text.Size;
    // Halves the range: between 10 and 40 it tries 25 and, if that fits, 33. While the gap is
    // above 1, the rounded middle lies strictly between the ends, so the loop finishes. The least
    // size is returned untested when nothing larger fits.
    while (tooLarge - fitting > 1.f) {
        const float middle = std::round((fitting + tooLarge) / 2.f);
        (fitsAt(middle) ? fitting : tooLarge) = middle;
    }
    return fitting;
}

}  // namespace

Vec2 MeasureText(const ShapedText& text, const TextBox& box) {
    return BreakLines(text, box, 1.f).Size;
}

TextLayout::TextLayout(const ShapedText& text, const TextBox& box)
    : font(text.Source), fontSize(BestFontSize(text, box)) {
    // A text without a font or size still gets a usable scale instead of 0 / 0.
    const float scale = text.Size > 0.f ? fontSize / text.Size : 1.f;
    Paragraphs paragraphs = BreakLines(text, box, scale);
    fits = paragraphs.FitIn(box);
    size = paragraphs.Size;
    lines = std::move(paragraphs.Lines);
    Place(text, box, scale);
}

void TextLayout::Place(const ShapedText& text, const TextBox& box, float scale) {
    float visibleHeight = 0.f;
    for (const TextLine& line : lines) {
        // The first line that would cross the bottom edge hides itself and all after it.
        if (box.Truncate && line.Begin > 0 && visibleHeight + line.Height > box.Size.y + kSlack) break;
        visibleHeight += line.Height;
        visibleCharacters = line.End;
    }

    const float width = std::isinf(box.Size.x) ? size.x : box.Size.x;
    // With y up, a text 40 high centred in a box of 100 starts at (40 - 100) * 0.5 = -30.
    float top = std::isinf(box.Size.y) ? 0.f : (visibleHeight - box.Size.y) * box.Alignment.y;
    auto glyph = text.Glyphs.begin();
    for (TextLine& line : lines) {
        line.Left = (width - line.Width) * box.Alignment.x;
        line.Top = top;
        line.Baseline += top;
        top -= line.Height;

        float pen = line.Left;
        // Hidden lines get edges and advances too, so a caret can still be located in them; only
        // their glyphs are left out.
        for (int i = line.Begin; i < line.End; ++i) {
            lefts.push_back(pen);
            pen += advances.emplace_back(text.Characters[i].Advance * scale);
        }
        // The iterator goes through the glyphs once across all lines, which works because they are
        // in the order of their characters.
        for (; glyph != text.Glyphs.end() && glyph->Character < std::min(line.End, visibleCharacters); ++glyph) {
            TextGlyph& placed = glyphs.emplace_back(*glyph);
            placed.Size *= scale;
            placed.Position = Vec2(lefts[glyph->Character], line.Baseline) + glyph->Position * scale;
        }
    }
}

int TextLayout::LineOf(int character) const {
    // Finds the first line that ends beyond the character, so a place on a line's end belongs to
    // the next line. The character count is beyond every line and falls back to the last.
    const auto line = std::ranges::upper_bound(lines, character, {}, &TextLine::End);
    return static_cast<int>(std::min(line, lines.end() - 1) - lines.begin());
}

Rect TextLayout::CharacterBox(int character) const {
    character = std::clamp(character, 0, CharacterCount());
    const TextLine& line = lines[LineOf(character)];
    const float bottom = line.Top - line.Height;
    if (character < CharacterCount()) return {lefts[character], bottom, advances[character], line.Height};
    // An empty last line has no character to measure from, so its own left edge serves.
    return {line.Begin == line.End ? line.Left : lefts.back() + advances.back(), bottom, 0.f, line.Height};
}

int TextLayout::CaretAt(Vec2 point) const {
    auto line = lines.begin();
    while (line + 1 != lines.end() && point.y < line->Top - line->Height) ++line;

    // The place after a line's last character is the start of the next line.
    const int last = line + 1 == lines.end() ? line->End : line->End - 1;
    // The caret passes a character once the point is right of its middle.
    int caret = line->Begin;
    while (caret < last && point.x > lefts[caret] + advances[caret] / 2.f) ++caret;
    return caret;
}

}  // namespace wf
