/*
 * Turns text into glyphs and advances on a single line. The ShapedText constructor parses the
 * text, lets the font map it, picks a look for each character, and hands each run of equal looks
 * to its face; AddRun then spreads the resulting glyphs over the characters. The styled text,
 * looks, codes and Characters share one index, which counts characters after mapping.
 * ParagraphShaper cuts long plain text at its line feeds, takes known paragraphs from the previous
 * call and joins the parts with Append.
 */
#include "engine/text/shaped_text.h"

#include <utf8proc.h>

#include <array>
#include <optional>
#include <string>

#include "engine/text/font.h"
#include "engine/text/font_face.h"
#include "engine/text/rich_text.h"

namespace wf {
namespace {

/// Neighbours with the same look are shaped together.
struct Look {
    FaceChoice Choice;
    float Size = 0.f;

    // The tint is left out on purpose of what is compared: a colour change inside a word does not
    // split the run.
    bool operator==(const Look&) const = default;
};

/// Marks and joiners only make sense in the face of the letter they attach to.
bool AttachesToPrevious(char32_t code) {
    // Nonspacing marks, spacing marks and format characters such as the zero-width joiner.
    const utf8proc_category_t category = utf8proc_category(static_cast<utf8proc_int32_t>(code));
    return category == UTF8PROC_CATEGORY_MN || category == UTF8PROC_CATEGORY_MC || category == UTF8PROC_CATEGORY_CF;
}

bool IsControl(char32_t code) {
    return code < U' ' || code == U'\x7f';
}

std::vector<Look> ChooseLooks(const Font& font, const StyledText& text, const TextStyle& style) {
    // A long text has few distinct letters, and choosing a face asks each face in turn whether it has one.
    constexpr char32_t kRemembered = 128;
    // Four slots for each code below 128, one for each mix of bold and italic: a bold `A` (65) is
    // at 65 * 4 + 2 = 262.
    std::array<std::optional<FaceChoice>, kRemembered * 4> chosen;
    std::vector<Look> looks;
    looks.reserve(text.size());
    for (const StyledCharacter& character : text) {
        // The look is copied whole, size included, even when a tag stands between the letter and
        // its mark. At the start of the text there is nothing to copy, so a mark gets a look of
        // its own.
        if (!looks.empty() && AttachesToPrevious(character.Code)) {
            looks.push_back(looks.back());
            continue;
        }
        // Control characters are never shaped, but they still need a look, since the constructor
        // takes their line height from it.
        const char32_t code = IsControl(character.Code) ? U' ' : character.Code;
        // A tag can add bold or italic to the style but cannot take it away, whereas a size tag
        // replaces the style's size.
        const bool bold = style.Bold || character.Bold;
        const bool italic = style.Italic || character.Italic;
        const float size = character.Size.value_or(style.Size);
        if (code >= kRemembered) {
            looks.push_back({font.Choose(code, bold, italic), size});
            continue;
        }
        std::optional<FaceChoice>& choice = chosen[code * 4 + (bold ? 2 : 0) + (italic ? 1 : 0)];
        if (!choice) choice = font.Choose(code, bold, italic);
        looks.push_back({*choice, size});
    }
    return looks;
}

// Glyphs with the same Character form a cluster, and they have to arrive in ascending order of it.
// A cluster's advance is shared evenly: if one glyph 36 wide stands for characters 4 to 6, each
// gets 12, and only 4 starts a cluster.
void AddRun(ShapedText& shaped, const StyledText& text, const std::vector<FaceGlyph>& glyphs, const Look& look,
            int runEnd) {
    const float size = look.Size;
    for (size_t next = 0; next < glyphs.size();) {
        const int first = glyphs[next].Character;
        // Starts at zero for each cluster, so that the layout can put the cluster anywhere by
        // adding its character's left edge.
        float pen = 0.f;
        for (; next < glyphs.size() && glyphs[next].Character == first; ++next) {
            shaped.Glyphs.push_back({.Face = look.Choice.Face,
                                     .Index = glyphs[next].Index,
                                     .Character = first,
                                     .Size = size,
                                     .Position = Vec2(pen, 0.f) + glyphs[next].Offset * size,
                                     .Embolden = look.Choice.Embolden,
                                     .Slant = look.Choice.Slant,
                                     .Tint = text[first].Tint});
            pen += glyphs[next].Advance * size;
        }
        // Characters without a glyph of their own belong to the cluster before them, which reaches
        // to the next cluster or to the end of the run.
        const int end = next < glyphs.size() ? glyphs[next].Character : runEnd;
        for (int i = first; i < end; ++i) {
            shaped.Characters[i].Advance = pen / static_cast<float>(end - first);
            shaped.Characters[i].StartsCluster = i == first;
        }
    }
}

void Append(ShapedText& whole, const ShapedText& part) {
    // Taken before the insertion, while it is still the index of the part's first character. Glyph
    // positions are relative to their character and need no shift.
    const int offset = static_cast<int>(whole.Characters.size());
    whole.Characters.insert(whole.Characters.end(), part.Characters.begin(), part.Characters.end());
    for (const TextGlyph& glyph : part.Glyphs) {
        whole.Glyphs.push_back(glyph);
        whole.Glyphs.back().Character += offset;
    }
}

}  // namespace

ShapedText::ShapedText(std::shared_ptr<const Font> font, std::string_view text, const TextStyle& style)
    : Source(std::move(font)), Size(style.Size) {
    // Without a font there are no characters or glyphs, and the blank measures stay zero.
    if (!Source) return;
    Blank = {.Height = Source->LineHeight() * Size, .CapHeight = Source->CapHeight() * Size};

    const StyledText styled = Source->MapGlyphs(style.RichText ? ParseRichText(text) : ParsePlainText(text));
    const std::vector<Look> looks = ChooseLooks(*Source, styled, style);
    const int count = static_cast<int>(styled.size());

    std::u32string codes;
    codes.reserve(count);
    Characters.reserve(count);
    Glyphs.reserve(count);
    for (int i = 0; i < count; ++i) {
        // A tab would otherwise count as a control character below and get neither glyph nor
        // width.
        codes += styled[i].Code == U'\t' ? U' ' : styled[i].Code;
        Characters.push_back({.Code = codes.back(),
                              .Height = looks[i].Choice.LineHeight * looks[i].Size,
                              .CapHeight = Source->CapHeight() * looks[i].Size});
    }

    // A control character ends the run and is skipped, which leaves it in Characters with no
    // advance and no glyph. The face gets the whole text and a range, and the glyphs it returns
    // count characters from the start of the text.
    for (int begin = 0, end = 0; begin < count; begin = end) {
        end = begin + 1;
        if (IsControl(codes[begin])) continue;
        while (end < count && looks[end] == looks[begin] && !IsControl(codes[end])) ++end;
        AddRun(*this, styled, looks[begin].Choice.Face->Shape(codes, begin, end), looks[begin], end);
    }
}

void ParagraphShaper::Shape(const std::shared_ptr<const Font>& textFont, std::string_view text,
                            const TextStyle& textStyle, ShapedText& into) {
    // Below this, keeping the paragraphs costs more than shaping them again.
    constexpr size_t kLeastKept = 512;
    // Kept shapes hold only for the font and style they were made with.
    if (textFont != font || textStyle != style) paragraphs.clear();
    font = textFont;
    style = textStyle;
    if (style.RichText || text.size() < kLeastKept) {
        paragraphs.clear();
        into = ShapedText(font, text, style);
        return;
    }

    // Each piece keeps its line feed, so `a\nb` gives `a\n` and `b`, and a text that ends in a
    // line feed has no empty piece after it.
    std::vector<std::string_view> pieces;
    for (size_t begin = 0; begin < text.size();) {
        const size_t lineBreak = text.find('\n', begin);
        const size_t end = lineBreak == text.npos ? text.size() : lineBreak + 1;
        pieces.push_back(text.substr(begin, end - begin));
        begin = end;
    }
    std::unordered_map<std::string, ShapedText> kept;
    // Pointers into the map stay valid while it grows, because an unordered_map does not move its
    // elements when it rehashes.
    std::vector<const ShapedText*> shapes;
    size_t characters = 0, glyphs = 0;
    for (const std::string_view piece : pieces) {
        std::string paragraph(piece);
        // Looked up before the earlier paragraphs: a repeated paragraph has already been moved out
        // of those, and its old entry must not be read again.
        auto found = kept.find(paragraph);
        if (found == kept.end()) {
            const auto earlier = paragraphs.find(paragraph);
            ShapedText shaped =
                earlier != paragraphs.end() ? std::move(earlier->second) : ShapedText(font, paragraph, style);
            found = kept.emplace(std::move(paragraph), std::move(shaped)).first;
        }
        shapes.push_back(&found->second);
        characters += found->second.Characters.size();
        glyphs += found->second.Glyphs.size();
    }

    // The storage of the last shapes is used again: a long text's are large, and fresh pages are slow to touch.
    const ShapedText blank(font, "", style);
    into.Source = font;
    into.Size = blank.Size;
    into.Blank = blank.Blank;
    // Clearing a vector keeps its capacity.
    into.Characters.clear();
    into.Glyphs.clear();
    into.Characters.reserve(characters);
    into.Glyphs.reserve(glyphs);
    for (const ShapedText* shape : shapes) Append(into, *shape);
    // Paragraphs that this text no longer contains are dropped with the old map.
    paragraphs = std::move(kept);
}

}  // namespace wf
