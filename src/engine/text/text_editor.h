#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace wf {

/// What typing and pasting may put into a text.
struct EditRules {
    int CharacterLimit = 0;  ///< 0 is no limit
    bool AllowLineBreaks = false;
    bool AllowBlanks = true;
};

/// A text with a caret and a selection. Places count code points; the caret steps over a letter and its marks as one.
class TextEditor {
public:
    std::string Value() const;
    const std::u32string& Characters() const { return text; }
    int Length() const { return static_cast<int>(text.size()); }
    /// Replaces everything, under the same rules as typing, and leaves the caret at the end.
    void SetValue(std::string_view value, const EditRules& rules);

    int Caret() const { return caret; }
    int SelectionBegin() const { return std::min(caret, anchor); }
    int SelectionEnd() const { return std::max(caret, anchor); }
    bool HasSelection() const { return caret != anchor; }
    std::string Selection() const;

    void MoveCaret(int place, bool select);
    void SelectAll();

    /// The place one letter, or one word, before or after the caret.
    int PreviousPlace(bool byWord) const;
    int NextPlace(bool byWord) const;

    /// Replaces the selection with as much of `typed` as the rules allow.
    void Insert(std::string_view typed, const EditRules& rules);
    /// Erases the selection or, without one, everything between the caret and `place`.
    void EraseTo(int place);

private:
    bool IsBoundary(int place) const;

    std::u32string text;
    int caret = 0;
    int anchor = 0;
};

}  // namespace wf
