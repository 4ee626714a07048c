/*
 * Follows text as it is written out character by character, finished early, shrunk to fit, or cut
 * to a number of lines. The fixture shows a single field with its writer and counts completed
 * writings in a member that carries on through a test, so later checks build on earlier counts.
 * Fitting and cutting run as routines and show their result after a step.
 */
#include "framework/ui/text_writer.h"

#include "engine/ui/text.h"
#include "framework/helpers/text_helper.h"
#include "support/ui_test.h"

namespace wf {
namespace {

class TextWriterTest : public UiTest {
protected:
    // The settings are pasted in as attributes. A full stop is set as an exception character on
    // which writing stands for one second.
    void ShowWriter(std::string_view settings) {
        Show(fmt::format(R"(<Rect name="Line" size="600 110"><Text/><TextWriter/><WriteTextField {}>
            <exceptionCharacters><Item character="." pauzeTime="1"/></exceptionCharacters></WriteTextField></Rect>)",
                         settings));
    }
    void Write(const std::string& text) {
        Get<WriteTextField>("Line").StartWriting(text, {this, [this] { ++finished; }});
    }
    Text& Line() { return Get<Text>("Line"); }
    long Revealed() {
        // The whole text is laid out from the start, and characters still to come are tinted fully
        // clear. A glyph counts as revealed if it has no tint or a visible one.
        return std::ranges::count_if(Line().GetLayout().Glyphs(),
                                     [](const TextGlyph& glyph) { return !glyph.Tint || glyph.Tint->a > 0; });
    }

    int finished = 0;
};

TEST_F(TextWriterTest, RevealsAtItsPaceAndStandsOnExceptionCharacters) {
    ShowWriter("secondsToWait='0.1'");
    Write("aé.cd");
    EXPECT_EQ(Line().DisplayedText(), "aé.cd");
    // Two characters are out by 0.15 seconds; é counts as one although it takes two bytes. The
    // full stop follows and holds the writing for a second, so it is still the last at 1.05. The
    // remaining two come before 1.55.
    StepSeconds(0.15);
    EXPECT_EQ(Revealed(), 2);
    StepSeconds(0.9);
    EXPECT_EQ(Revealed(), 3);
    EXPECT_EQ(finished, 0);
    StepSeconds(0.5);
    EXPECT_EQ(Line().GetText(), "aé.cd");
    EXPECT_EQ(finished, 1);
}

TEST_F(TextWriterTest, FinishingCompletesAtOnceOrFastForwards) {
    ShowWriter("secondsToWait='1'");
    Write("abc");
    // Finishing completes within the call, with no step needed, and so does writing an empty text.
    Get<WriteTextField>("Line").FinishWriting();
    EXPECT_EQ(finished, 1);
    Write("");
    EXPECT_EQ(finished, 2);

    ShowWriter("secondsToWait='1' finishIsFastForward='true'");
    Write("abc");
    Get<WriteTextField>("Line").FinishWriting();
    EXPECT_EQ(finished, 2);
    // At one second a character the three letters could not be done by now, so the rest was
    // hurried and not merely continued.
    StepSeconds(0.4);
    EXPECT_EQ(finished, 3);
}

TEST_F(TextWriterTest, OnlyATextThatIsTooLongShrinks) {
    ShowWriter("");
    Write("So many words that two lines of this field cannot possibly hold them at their full size");
    EXPECT_TRUE(Line().IsBestFit());
    EXPECT_TRUE(Line().GetLayout().Fits());
    // The same field is used again, so the shrinking that the long text switched on has to be
    // switched off.
    Write("Short");
    EXPECT_FALSE(Line().IsBestFit());
}

TEST_F(TextWriterTest, MaxLinesCutsBetweenCharactersAndStopsAtTheStart) {
    ShowWriter("");
    // Room for the dots is made by dropping whole characters; a cut between the two bytes of é
    // would leave broken text. When none are left to drop, the dots stand alone, even for a limit
    // of 0 lines.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"one\ntwo", 2, "one\ntwo"}, {"one\nééééééé\nthree", 2, "one\nééé..."}, {"a\nb", 1, "..."}, {"abc", 0, "..."}};
    for (const auto& [text, maxLines, result] : cases) {
        Line().SetText(text);
        Routines::Start(*this, TextComponentExtensions::EnforceMaxLines(&Line(), maxLines));
        Step();
        EXPECT_EQ(Line().GetText(), result);
    }
}

TEST_F(TextWriterTest, FitAlikeGivesEveryLabelTheSizeOfTheOneThatShrankMost) {
    Show(R"(<Rect name="Row"><VerticalLayout/>
        <Rect name="Short" size="400 90"><Text size="52" bestFit="true" minSize="20" wrap="false" text="Yes"/></Rect>
        <Rect name="Long" size="400 90"><Text size="52" bestFit="true" minSize="20" wrap="false"
            text="Maybe later, I am still practising"/></Rect></Rect>)");
    const float shrunk = Get<Text>("Long").GetLayout().FontSize();
    ASSERT_LT(shrunk, 52) << "the long label has to shrink for this to show anything";
    EXPECT_FLOAT_EQ(Get<Text>("Short").GetLayout().FontSize(), 52);

    // The null entry checks that a missing label is skipped and doesn't stop the others from being
    // sized.
    Routines::Start(*this, TextComponentExtensions::FitAlike({&Get<Text>("Short"), &Get<Text>("Long"), nullptr}));
    Step();
    EXPECT_FLOAT_EQ(Get<Text>("Short").GetLayout().FontSize(), shrunk);
    EXPECT_FLOAT_EQ(Get<Text>("Long").GetLayout().FontSize(), shrunk) << "and the long one still fits";
    EXPECT_TRUE(Get<Text>("Long").GetLayout().Fits());
}

}  // namespace
}  // namespace wf
