/*
 * Edits a text held as code points, with UTF-8 only on the way in and out. The selection lies
 * between caret and anchor, in either order, and both coincide when there is none. Insert and
 * EraseTo make the changes and leave the two together.
 */
#include "engine/text/text_editor.h"

#include <utf8proc.h>

#include "engine/core/utf8.h"

namespace wf {
namespace {

bool IsBlank(char32_t code) {
    return code == U' ' || code == U'\n';
}

std::u32string Admit(std::string_view typed, const EditRules& rules) {
    std::u32string admitted;
    for (char32_t code : Utf8::Decode(typed)) {
        // Runs before the test for blanks, so a pasted `a\nb` becomes `a b`, or `ab` where blanks
        // are not allowed.
        if (code == U'\t' || (code == U'\n' && !rules.AllowLineBreaks)) code = U' ';
        const bool control = utf8proc_category(static_cast<utf8proc_int32_t>(code)) == UTF8PROC_CATEGORY_CC;
        if (IsBlank(code) ? rules.AllowBlanks : !control) admitted += code;
    }
    return admitted;
}

}  // namespace

std::string TextEditor::Value() const {
    return Utf8::Encode(text);
}

void TextEditor::SetValue(std::string_view value, const EditRules& rules) {
    *this = {};
    Insert(value, rules);
}

std::string TextEditor::Selection() const {
    return Utf8::Encode(text.substr(SelectionBegin(), SelectionEnd() - SelectionBegin()));
}

void TextEditor::MoveCaret(int place, bool select) {
    // A place inside a letter and its marks moves forward to the end of them.
    caret = std::clamp(place, 0, Length());
    while (!IsBoundary(caret)) ++caret;
    if (!select) anchor = caret;
}

void TextEditor::SelectAll() {
    anchor = 0;
    caret = Length();
}

bool TextEditor::IsBoundary(int place) const {
    return place <= 0 || place >= Length() ||
           utf8proc_grapheme_break(static_cast<utf8proc_int32_t>(text[place - 1]),
                                   static_cast<utf8proc_int32_t>(text[place]));
}

int TextEditor::PreviousPlace(bool byWord) const {
    // By word, first over blanks, then to the word's start: from 8 in `one two ` to 4.
    int place = std::max(caret - 1, 0);
    while (byWord && place > 0 && (IsBlank(text[place]) || !IsBlank(text[place - 1]))) --place;
    while (!IsBoundary(place)) --place;
    return place;
}

int TextEditor::NextPlace(bool byWord) const {
    // By word, this stops at a word's end: from 0 in `one two` to 3.
    int place = std::min(caret + 1, Length());
    while (byWord && place < Length() && (IsBlank(text[place - 1]) || !IsBlank(text[place]))) ++place;
    while (!IsBoundary(place)) ++place;
    return place;
}

void TextEditor::Insert(std::string_view typed, const EditRules& rules) {
    std::u32string admitted = Admit(typed, rules);
    if (admitted.empty()) return;

    // Erasing first lets the replaced characters free room under the limit. Without a selection
    // this erases nothing.
    EraseTo(caret);
    if (rules.CharacterLimit > 0) admitted = admitted.substr(0, std::max(rules.CharacterLimit - Length(), 0));
    text.insert(caret, admitted);
    anchor = caret += static_cast<int>(admitted.size());
}

void TextEditor::EraseTo(int place) {
    if (!HasSelection()) anchor = std::clamp(place, 0, Length());
    text.erase(SelectionBegin(), SelectionEnd() - SelectionBegin());
    anchor = caret = SelectionBegin();
}

}  // namespace wf
