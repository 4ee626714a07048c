/*
 * Follows text through its two stages: shaping turns a string and a style into characters and
 * glyphs, and layout then sets these into the lines of a box. The fixture shapes with the default
 * font and gets many of its box widths by measuring strings with that same font, so those
 * expectations do not depend on fixed glyph widths. Further tests cover reuse of shaped
 * paragraphs, tags, fallback fonts, mapped legacy fonts and the errors that faulty font
 * descriptions report.
 */
#include "engine/text/text_layout.h"

#include "engine/core/utf8.h"
#include "engine/text/font.h"
#include "support/engine_test.h"

namespace wf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TextLayoutTest : public EngineTest {
protected:
    static ShapedText Shape(std::string_view text, TextStyle style = {}) { return {Font::Default(), text, style}; }
    static float WidthOf(std::string_view text) { return TextLayout(Shape(text), {}).Size().x; }

    static std::string Shown(const ShapedText& text, int begin, int end) {
        std::string shown;
        for (int i = begin; i < end; ++i) Utf8::Append(shown, text.Characters[i].Code);
        return shown;
    }
    static std::string Shown(const ShapedText& text) { return Shown(text, 0, std::ssize(text.Characters)); }

    // Returns each line with the blank or line break that ends it, because a line's range includes
    // them. The height is unbounded, so the width alone decides the breaks.
    static std::vector<std::string> Wrapped(std::string_view text, float width) {
        const ShapedText shaped = Shape(text);
        const TextLayout layout(shaped, {.Size = {width, TextBox::kUnbounded}});
        std::vector<std::string> lines;
        for (const TextLine& line : layout.Lines()) lines.push_back(Shown(shaped, line.Begin, line.End));
        return lines;
    }
};

TEST_F(TextLayoutTest, AParagraphShapedEarlierComesBackInItsNewPlace) {
    const std::string paragraph =
        "A long paragraph that is shaped once and found again when the text around it changes.";
    const ShapedText alone = Shape(paragraph);
    // "Before.\n" is 8 characters long, so each glyph of the paragraph must point 8 characters
    // further on than when it was shaped alone.
    const ShapedText later = Shape("Before.\n" + paragraph);
    const ShapedText again = Shape("Before.\n" + paragraph);
    ASSERT_EQ(later.Glyphs.size(), again.Glyphs.size());
    // The number of glyphs put in front is taken from the totals, so the test need not know
    // whether a line break has a glyph.
    const size_t offset = later.Glyphs.size() - alone.Glyphs.size();
    for (size_t i = 0; i < alone.Glyphs.size(); ++i) {
        EXPECT_EQ(later.Glyphs[offset + i].Index, alone.Glyphs[i].Index);
        EXPECT_EQ(later.Glyphs[offset + i].Character, alone.Glyphs[i].Character + 8);
        EXPECT_EQ(again.Glyphs[offset + i].Character, later.Glyphs[offset + i].Character);
    }
    EXPECT_EQ(Shown(later, 8, std::ssize(later.Characters)), paragraph);
    EXPECT_FLOAT_EQ(TextLayout(later, {}).Size().x, TextLayout(alone, {}).Size().x);
}

// An answer being written: each keystroke reshapes only its paragraph, and what comes out is the text shaped whole.
TEST_F(TextLayoutTest, ParagraphsShapedApartAreTheTextShapedWhole) {
    // Compares characters as well as glyphs, since layout needs advances and cluster starts just
    // as much as positions. The size asserts come first because the loops index both sides.
    const auto same = [](const ShapedText& apart, const ShapedText& whole) {
        ASSERT_EQ(apart.Characters.size(), whole.Characters.size());
        for (size_t i = 0; i < whole.Characters.size(); ++i) {
            const ShapedCharacter &a = apart.Characters[i], &w = whole.Characters[i];
            EXPECT_EQ(a.Code, w.Code);
            EXPECT_FLOAT_EQ(a.Advance, w.Advance) << i;
            EXPECT_FLOAT_EQ(a.Height, w.Height);
            EXPECT_EQ(a.StartsCluster, w.StartsCluster);
        }
        ASSERT_EQ(apart.Glyphs.size(), whole.Glyphs.size());
        for (size_t i = 0; i < whole.Glyphs.size(); ++i) {
            const TextGlyph &a = apart.Glyphs[i], &w = whole.Glyphs[i];
            EXPECT_EQ(a.Face, w.Face);
            EXPECT_EQ(a.Index, w.Index);
            EXPECT_EQ(a.Character, w.Character) << i;
            EXPECT_EQ(a.Position, w.Position);
        }
        EXPECT_EQ(apart.Blank.Height, whole.Blank.Height);
    };
    std::string paragraphs;
    for (int i = 0; i < 12; ++i)
        paragraphs += "Une journée d’été, कि क्षमा, and a quiet street " + std::to_string(i) + ".\n";
    const TextStyle plain{.RichText = false};
    // Each text changes the one before it in another place: a letter after the last line break,
    // blank lines in front that shift everything, the paragraphs doubled, and a changed first
    // paragraph. With rich text off the "<b>" is three ordinary characters.
    const std::string edits[] = {paragraphs, paragraphs + "x", "\n\n" + paragraphs + "\n", paragraphs + paragraphs,
                                 "<b>" + paragraphs};
    // One shaper and one result serve all the edits, so anything stale from an earlier text would
    // show up as a difference.
    ParagraphShaper shaper;
    ShapedText shaped;
    for (const std::string& text : edits) {
        shaper.Shape(Font::Default(), text, plain, shaped);
        same(shaped, Shape(text, plain));
    }
    // Here the tag is live and is closed only after the last paragraph, so bold has to carry over
    // from one separately shaped paragraph to the next.
    shaper.Shape(Font::Default(), "<b>" + paragraphs + "</b>", {}, shaped);
    same(shaped, Shape("<b>" + paragraphs + "</b>"));
}

TEST_F(TextLayoutTest, LinesBreakWhereAReaderExpects) {
    // The box is as wide as "paint the" without its last blank, so the blank at the end of a line
    // does not count towards the width.
    EXPECT_THAT(Wrapped("paint the wall", WidthOf("paint the")), ElementsAre("paint the ", "wall"));
    EXPECT_THAT(Wrapped("well-known", WidthOf("well-kn")), ElementsAre("well-", "known"));
    // "Tu viens" would fit, but the question mark must not start a line, so the word before it
    // moves down as well.
    EXPECT_THAT(Wrapped("Tu viens ?", WidthOf("Tu viens")), ElementsAre("Tu ", "viens ?"));
    // A word wider than the box is broken between letters, as many to a line as fit.
    EXPECT_THAT(Wrapped("mmmmm", WidthOf("mm")), ElementsAre("mm", "mm", "m"));
    // A line break belongs to the line it ends, and one at the very end opens another, empty line.
    EXPECT_THAT(Wrapped("a\n\nb\n", 500), ElementsAre("a\n", "\n", "b\n", ""));
    // Even at width zero a line takes one whole cluster, so the vowel sign stays with its
    // consonant.
    EXPECT_THAT(Wrapped("किकि", 0), ElementsAre("कि", "कि"));
    EXPECT_THAT(Wrapped("", 0), ElementsAre(""));
}

TEST_F(TextLayoutTest, ColourTagsMoveNoGlyph) {
    const TextBox box{.Size = {WidthOf("AVAIL office"), 500}, .Alignment = Vec2(0.5f)};
    const TextLayout plain(Shape("AVAIL office To you"), box);
    // The tags part the A from the V and cut through the "ffi" of "office", places where kerning
    // and ligatures join letters. Shaping the coloured pieces separately could move the glyphs.
    const TextLayout tagged(Shape("<color=red>A</color><color='#00ff0080'>VAIL of</color>fice To you"), box);

    ASSERT_EQ(tagged.Glyphs().size(), plain.Glyphs().size());
    for (size_t i = 0; i < plain.Glyphs().size(); ++i)
        EXPECT_EQ(tagged.Glyphs()[i].Position, plain.Glyphs()[i].Position);
    EXPECT_EQ(tagged.Glyphs()[0].Tint, (Color{1, 0, 0, 1}));
    EXPECT_EQ(tagged.Glyphs()[1].Tint, Color::FromHex("00ff0080"));
    // Text outside the tags carries no tint of its own.
    EXPECT_FALSE(tagged.Glyphs().back().Tint);
}

TEST_F(TextLayoutTest, OnlyWellFormedTagsVanishAndNoneInPlainText) {
    // Tags may close in the wrong order or, like the size here, not at all, and still vanish.
    EXPECT_EQ(Shown(Shape("<b>a<i>b</b></i><size=\"20\">c")), "abc");
    // Anything that is not a known tag with a usable value stays visible as typed, including a
    // closing tag that has nothing to close.
    for (const char* text : {"1 < 2 > 0", "</b>", "<size=-3>", "<size=>", "<color=nope>", "<u>", "<3", "<<"}) {
        EXPECT_EQ(Shown(Shape(text)), text);
    }
    EXPECT_EQ(Shown(Shape("<b>a</b>", {.RichText = false})), "<b>a</b>");
    // The default size is 40, so 80 doubles the width.
    EXPECT_FLOAT_EQ(WidthOf("<size=80>a</size>"), 2 * WidthOf("a"));
    EXPECT_GT(WidthOf("<b>bold</b>"), WidthOf("bold"));
}

TEST_F(TextLayoutTest, CapitalsAreCentredInEveryFont) {
    for (const std::string& path : Resources::List<Font>("Fonts")) {
        const auto font = Resources::Load<Font>(path);
        const TextLayout layout({font, "H", {.Size = 100}}, {.Size = {400, 200}, .Alignment = Vec2(0.5f)});
        const TextLine& line = layout.Lines().front();
        // The middle of a box 400 wide and 200 high is at 200 across and -100 down, since y falls
        // from the top edge. At size 100 half a capital is CapHeight times 50, so with a cap
        // height of 0.7 the baseline would be at -135.
        EXPECT_NEAR(line.Left + line.Width / 2, 200, 0.01) << path;
        EXPECT_NEAR(line.Baseline + font->CapHeight() * 50, -100, 0.01) << path;
    }
}

TEST_F(TextLayoutTest, BestFitShrinksRatherThanBreakAWord) {
    TextBox box{.Size = {WidthOf("Nutzungsstatistik") * 0.75f, 500}};
    EXPECT_FALSE(TextLayout(Shape("Nutzungsstatistik"), box).Fits());

    // Setting a minimum size turns on shrinking. The word needs 0.75 of its width at size 40,
    // which gives 30.
    box.MinFontSize = 10;
    const TextLayout shrunk(Shape("Nutzungsstatistik"), box);
    EXPECT_EQ(shrunk.FontSize(), 30);
    EXPECT_EQ(shrunk.Lines().size(), 1u);
    // A word that already fits keeps its full size and is not enlarged.
    EXPECT_EQ(TextLayout(Shape("Ja"), box).FontSize(), 40);

    // No size fits this box, so shrinking stops at the minimum.
    box.Size = {1, 1};
    EXPECT_EQ(TextLayout(Shape("Ja"), box).FontSize(), 10);
}

TEST_F(TextLayoutTest, TruncationDropsWholeLinesButNeverTheFirst) {
    const ShapedText text = Shape("a\nb\nc");
    // Two and a half lines leave room for two whole ones, "a\n" and "b\n", which make 4
    // characters.
    EXPECT_EQ(TextLayout(text, {.Size = {100, text.Blank.Height * 2.5f}, .Truncate = true}).VisibleCharacterCount(), 4);
    // The first line stays even when the box is lower than the line itself.
    EXPECT_EQ(TextLayout(text, {.Size = {100, 1}, .Truncate = true}).Glyphs().size(), 1u);
    EXPECT_EQ(TextLayout(text, {.Size = {100, 1}}).Glyphs().size(), 3u);
}

TEST_F(TextLayoutTest, EveryCaretPlaceIsFoundAgainFromItsBox) {
    // Covers the hard places for a caret: letters that may share a ligature, a wrapped line, an
    // empty line and the end after a last line break.
    const TextLayout layout(Shape("office hours\n\nend\n"), {.Size = {WidthOf("office ho"), 500}});
    // The count itself is a valid place, the one behind the last character.
    for (int place = 0; place <= layout.CharacterCount(); ++place) {
        const Rect box = layout.CharacterBox(place);
        EXPECT_EQ(layout.CaretAt({box.x, box.Center().y}), place);
    }
}

TEST_F(TextLayoutTest, FallbackFontsSupplyMissingScripts) {
    const ShapedText text(Resources::Load<Font>("Fonts/Heading"), "Aé क्षि ♥", {});
    // Glyph 0 is what a font gives for a character it lacks, so any other index means that some
    // font in the chain supplied it.
    for (const TextGlyph& glyph : text.Glyphs) EXPECT_NE(glyph.Index, 0u) << glyph.Character;
    // Counting from 0, character 5 is the second consonant of the conjunct.
    EXPECT_FALSE(text.Characters[5].StartsCluster) << "the conjunct is shaped as one";
}

TEST_F(TextLayoutTest, GlyphMapRestoresUnicodeOrderThroughTheChain) {
    // The longest match wins, so "[k" is taken before "[" and "k". A sign marked AfterSyllable is
    // typed before its syllable and moved behind it, and one marked BeforeSyllable goes the other
    // way.
    Resources::Provide("Legacy.font", R"(<Font file="Lohit-Devanagari.ttf">
        <Glyph from="d" to="क"/> <Glyph from="[" to="ख्"/> <Glyph from="[k" to="ख"/> <Glyph from="k" to="ा"/>
        <Glyph from="f" to="ि" order="AfterSyllable"/> <Glyph from="Z" to="र्" order="BeforeSyllable"/></Font>)");
    Resources::Provide("Chained.font", R"(<Font file="Lato-Bold.ttf" fallback="Legacy"/>)");
    const auto font = Resources::Load<Font>("Chained");

    // In "f[dd" the f waits for the syllable made by "[d" and lands before the last d. In "ddkZ"
    // the Z moves back over "dk" but not over the first d. Unmapped characters pass through, a tag
    // in between does not stop the reordering, and signs without a syllable stay where they are.
    const std::pair<const char*, const char*> cases[] = {{"[kk 7", "खा 7"}, {"f[dd", "ख्किक"},    {"ddkZ", "कर्का"},
                                                         {"fdZ", "र्कि"},    {"<b>f</b>d", "कि"}, {"Zf", "र्ि"}};
    for (const auto& [legacy, unicode] : cases) EXPECT_EQ(Shown({font, legacy, {}}), unicode);
}

TEST_F(TextLayoutTest, FaultyFontsAreReportedWithTheirLine) {
    Resources::Provide("Missing.font", "\n<Font file='nothing.ttf'/>");
    EXPECT_FALSE(Resources::Load<Font>("Missing"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Missing.font:2: cannot use file=\"nothing.ttf\": there is no")));
    Resources::Provide("NoFont.font", "<Font file='../FontLibrary.xml'/>");
    EXPECT_FALSE(Resources::Load<Font>("NoFont"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("it is not a font file")));

    // A font that names itself as fallback is reported but still loads, so the loop must not make
    // loading run forever.
    Resources::Provide("Loop.font", "<Font file='Lato-Bold.ttf' fallback='Loop'/>");
    EXPECT_TRUE(Resources::Load<Font>("Loop"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("fallback")));

    // Layout accepts a missing font and yields no glyphs.
    EXPECT_TRUE(TextLayout({nullptr, "no font", {}}, {}).Glyphs().empty());
}

}  // namespace
}  // namespace wf
