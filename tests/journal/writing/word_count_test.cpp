/*
 * Checks how words are counted in a text, and how the WordCount component reports the words gained
 * while a text field is edited. The fixture shows a field with the component on it and collects
 * each reported number, and Edit plays one whole visit to the field, from the tap to the hiding of
 * the keyboard.
 */
#include "journal/writing/word_count.h"

#include "engine/platform/input.h"
#include "engine/platform/keyboard.h"
#include "engine/ui/text_field.h"
#include "support/ui_test.h"

namespace wf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(CountWordsTest, CountsRunsBetweenWhiteSpaceOfAnyKind) {
    const std::pair<std::string_view, int> cases[] = {
        {"", 0},
        {"   ", 0},
        {"one", 1},
        {" one  two\tthree\n", 3},
        {"Hello, world!", 2},
        {"a - b", 3},
        {"no\u00A0break\u2003em\u3000wide\u2028line", 5},
        {"मैं ठीक हूँ", 3},
    };
    for (const auto& [text, words] : cases) EXPECT_EQ(CountWords(text), words) << text;
}

class WordCountTest : public UiTest {
protected:
    WordCountTest() {
        Show(R"(<Rect name="Field" size="800 400">
            <TextField text="#Text" multiline="true"/><WordCount/>
            <Rect name="Text"><Text align="top-left"/></Rect></Rect>)");
        Get<WordCount>("Field").OnWordsWritten.AddListener(this, [this](int words) { reports.push_back(words); });
    }

    void Edit(std::vector<Keystroke> keystrokes) {
        Tap("Field");
        for (Keystroke& keystroke : keystrokes) {
            Input::PostKeystroke(std::move(keystroke));
            Step();
        }
        // Ends the edit; the reports are checked after this.
        Keyboard::Hide();
    }
    static Keystroke Text(std::string text) { return {.Kind = Keystroke::Type::Text, .Text = std::move(text)}; }

    std::vector<int> reports;
};

TEST_F(WordCountTest, ReportsOnlyTheNetGainOfEachEdit) {
    Edit({Text("one two")});
    EXPECT_THAT(reports, ElementsAre(2));

    reports.clear();
    // Going from two words to one is a loss and reports nothing. The next edit starts from that
    // one word, so reaching three reports 2.
    Edit({{.Pressed = Key::SelectAll}, Text("three")});
    EXPECT_THAT(reports, IsEmpty());

    Edit({Text(" four five")});
    EXPECT_THAT(reports, ElementsAre(2));
}

TEST_F(WordCountTest, HalfComposedWordsCountWhenTheKeyboardGoes) {
    // "hao" is still being composed when the keyboard hides, yet it is kept in the text and
    // counted.
    Edit({Text("ni "), {.Kind = Keystroke::Type::Composition, .Text = "hao"}});
    EXPECT_EQ(Get<TextField>("Field").GetText(), "ni hao");
    EXPECT_THAT(reports, ElementsAre(2));
}

}  // namespace
}  // namespace wf
