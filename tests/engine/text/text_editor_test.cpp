/*
 * Checks how the editor filters typed text, replaces a selection and moves by whole letters. The
 * caret tests combine a place lookup with a move or an erase, as the editor leaves the choice of
 * place to its caller.
 */
#include "engine/text/text_editor.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

TEST(TextEditorTest, RulesFilterWhatIsInserted) {
    const struct {
        EditRules Rules;
        const char* Typed;
        const char* Result;
    } cases[] = {
        {{}, "a\r\nb\tc\x01", "a b c"},
        {{.AllowLineBreaks = true}, "a\r\nb", "a\nb"},
        {{.AllowBlanks = false}, " a@b.c\n", "a@b.c"},
        {{.CharacterLimit = 3}, "éèêë", "éèê"},
    };
    for (const auto& [rules, typed, result] : cases) {
        TextEditor editor;
        editor.Insert(typed, rules);
        EXPECT_EQ(editor.Value(), result);
    }
}

TEST(TextEditorTest, TypingReplacesTheSelectionEvenAtTheLimit) {
    const EditRules rules{.CharacterLimit = 7};
    TextEditor editor;
    editor.SetValue("one two", rules);
    // Going back by a word and extending the selection takes in "two".
    editor.MoveCaret(editor.PreviousPlace(true), true);
    EXPECT_EQ(editor.Selection(), "two");

    // The selection goes first: "one " keeps 4 of the 7 characters, which leaves room for "thr".
    editor.Insert("three", rules);
    EXPECT_EQ(editor.Value(), "one thr");
}

TEST(TextEditorTest, ALetterAndItsMarksAreErasedTogether) {
    TextEditor editor;
    // The e and its combining accent are two code points but one caret place.
    editor.SetValue("ae\u0301", {});
    editor.EraseTo(editor.PreviousPlace(false));
    EXPECT_EQ(editor.Value(), "a");

    // With the caret at the end there is no next place, so nothing is erased.
    editor.EraseTo(editor.NextPlace(false));
    EXPECT_EQ(editor.Value(), "a");
}

}  // namespace
}  // namespace wf
