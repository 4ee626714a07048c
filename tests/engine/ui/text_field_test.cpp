/*
 * Checks text editing from the keystroke to the stored text, the displayed text and the reported
 * events. ShowFields builds the fields A and B, logs their events in order and taps A, so a test
 * starts with A being edited and "A began" as the first entry. Type and Strike post a keystroke
 * and step, which lets it take effect before the next line runs.
 */
#include "engine/ui/text_field.h"

#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/platform/keyboard.h"
#include "engine/ui/keyboard_navigator.h"
#include "engine/ui/text.h"
#include "support/ui_test.h"

namespace wf {
namespace {

using testing::ElementsAre;

class TextFieldTest : public UiTest {
protected:
    void ShowFields(std::string_view firstSettings = "") {
        // fmt checks a format string at compile time, so this one has to be constexpr. The three
        // gaps take the name, the height on the form and the extra settings.
        constexpr std::string_view kField = R"(<Rect name="{}" size="400 120" position="0 {}">
            <TextField text="#Text" placeholder="#Hint" caret="#Caret" {}/>
            <Rect name="Hint"><Text text="hint"/></Rect>
            <Rect name="Text"><Text align="top-left"/><Rect name="Caret" size="4 40"/></Rect></Rect>)";
        // The navigator starts disabled, and only the test for Tab turns it on.
        Show(R"(<Rect name="Form"><KeyboardNavigator enabled="false"/>)" +
             fmt::format(kField, "A", 200, firstSettings) + fmt::format(kField, "B", -200, "") + "</Rect>");
        for (const std::string name : {"A", "B"}) {
            TextField& field = Get<TextField>(name);
            // The name is captured by copy, because the loop variable is gone by the time the
            // events fire.
            field.EditBegan.AddListener(this, [=, this] { events.push_back(name + " began"); });
            field.ValueChanged.AddListener(this,
                                           [=, this](const std::string& text) { events.push_back(name + "=" + text); });
            field.EditEnded.AddListener(this, [=, this] { events.push_back(name + " ended"); });
        }
        Tap("A");
    }

    void Type(std::string text) { Strike({.Kind = Keystroke::Type::Text, .Text = std::move(text)}); }
    void Strike(Key key, bool shift = false) { Strike({.Pressed = key, .Shift = shift}); }
    void Strike(Keystroke keystroke) {
        Input::PostKeystroke(std::move(keystroke));
        Step();
    }

    TextField& A() { return Get<TextField>("A"); }
    std::string Shown() { return A().TextRenderer()->DisplayedText(); }

    std::vector<std::string> events;
};

TEST_F(TextFieldTest, EveryWayOfLeavingEndsEditingOnceAndKeepsTheText) {
    const std::function<void()> ways[] = {
        [&] { Strike(Key::Enter); }, [&] { Strike(Key::Back); },          [&] { Tap(Vec2(10, 10)); },
        [&] { Keyboard::Hide(); },   [&] { Find("A").SetActive(false); },
    };
    ShowFields();
    Type("hi");
    for (const auto& leave : ways) {
        Tap("A");
        events.clear();
        leave();
        EXPECT_THAT(events, ElementsAre("A ended"));
        EXPECT_FALSE(Keyboard::IsShown());
        // Once editing has ended, typed text must not reach the field any more.
        Type("lost");
        EXPECT_EQ(A().GetText(), "hi");
    }
}

TEST_F(TextFieldTest, TabAndTapHandTheKeyboardToAnotherField) {
    ShowFields();
    Get<KeyboardNavigator>("Form").SetEnabled(true);
    Step();
    Strike(Key::Tab);
    Type("b");
    Tap("A");
    Type("a");
    // The field that is left ends before the next one begins, and the keyboard is still up after
    // both changes.
    EXPECT_THAT(events, ElementsAre("A began", "A ended", "B began", "B=b", "B ended", "A began", "A=a"));
    EXPECT_TRUE(Keyboard::IsShown());
}

TEST_F(TextFieldTest, ShowsWhatWasTypedWithoutReadingTags) {
    ShowFields();
    // Both fields have children of the same names, so the path picks out the one under A.
    EXPECT_TRUE(Find("A/Hint").IsActiveSelf());
    Type("<b>x</b>");
    EXPECT_EQ(Shown(), "<b>x</b>");
    EXPECT_FALSE(Find("A/Hint").IsActiveSelf());

    events.clear();
    // The limit does not cut text that is set from code: all 12 characters stay, and no event is
    // reported.
    A().SetCharacterLimit(2);
    A().SetText("saved answer");
    EXPECT_EQ(Shown(), "saved answer");
    EXPECT_TRUE(events.empty());
}

TEST_F(TextFieldTest, APasswordIsNeitherShownNorCopied) {
    ShowFields("contentType='Password'");
    Device::SetClipboard("gehéim");
    Strike(Key::Paste);
    Type("!");
    Strike(Key::SelectAll);
    Strike(Key::Copy);
    EXPECT_EQ(A().GetText(), "gehéim!");
    // There is one bullet per character, 6 pasted and 1 typed, although é takes two bytes in
    // UTF-8.
    EXPECT_EQ(Shown(), "•••••••");
    // Had Copy worked, the clipboard would now end in an exclamation mark.
    EXPECT_EQ(Device::Clipboard(), "gehéim");
}

TEST_F(TextFieldTest, ACompositionIsShownButCountsOnlyOnceFinished) {
    ShowFields();
    Strike({.Kind = Keystroke::Type::Composition, .Text = "na"});
    EXPECT_EQ(Shown(), "na");
    EXPECT_EQ(A().GetText(), "");
    // The finished text replaces the composition instead of being added to it, and is the only
    // change reported.
    Type("ना");
    EXPECT_EQ(Shown(), "ना");
    EXPECT_THAT(events, ElementsAre("A began", "A=ना"));
}

TEST_F(TextFieldTest, KeysMoveAndSelectAcrossLines) {
    ShowFields("multiline='true'");
    Type("one");
    Strike(Key::Enter);
    Type("two");
    // Up and End put the caret behind "one", and Home with shift selects that word. Cutting it
    // leaves an empty first line, so Down reaches the start of "two", where the paste goes in.
    Strike(Key::Up);
    Strike(Key::End);
    Strike(Key::Home, true);
    Strike(Key::Cut);
    Strike(Key::Down);
    Strike(Key::Paste);
    EXPECT_EQ(A().GetText(), "\nonetwo");
}

TEST_F(TextFieldTest, TheCaretStaysInsideTheField) {
    for (const char* settings : {"", "multiline='true'"}) {
        ShowFields(settings);
        Type("many more words than such a small field has room for, on one line or on two");
        // The text is far too long for a field of 400 by 120, so it has to scroll to the caret,
        // first at its end and then, after Home with control, back at its beginning.
        EXPECT_TRUE(AreaOf("A").Contains(AreaOf("A/Caret").Center())) << settings;
        Strike({.Pressed = Key::Home, .Control = true});
        EXPECT_TRUE(AreaOf("A").Contains(AreaOf("A/Caret").Center())) << settings;
    }
}

}  // namespace
}  // namespace wf
