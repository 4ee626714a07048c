/*
 * Compares a text field's word count at the start and end of an edit and reports only growth.
 */
#include "journal/writing/word_count.h"

#include "engine/core/utf8.h"
#include "engine/ui/text_field.h"

namespace wf {

WF_COMPONENT(WordCount);

int CountWords(std::string_view text) {
    int count = 0;
    bool inWord = false;
    for (size_t offset = 0; offset < text.size();) {
        const bool isSpace = Utf8::IsSpace(Utf8::Next(text, offset));
        // A word counts at its first character, so " a  b" gives 2 and an empty text 0.
        if (!isSpace && !inWord) ++count;
        inWord = !isSpace;
    }
    return count;
}

void WordCount::Describe(Fields& f) {
    f("inputfield", inputfield);
}

void WordCount::Awake() {
    if (!inputfield) inputfield = Object().GetComponent<TextField>();
    if (!inputfield) return;
    inputfield->EditBegan.AddListener(this, &WordCount::OnEditBegan);
    inputfield->EditEnded.AddListener(this, &WordCount::OnEditEnded);
}

void WordCount::OnEditBegan() {
    startWordCount = CountWords(inputfield->GetText());
}

void WordCount::OnEditEnded(const std::string& text) {
    const int count = CountWords(text);
    const int added = count - startWordCount;
    // Moving the baseline keeps a repeated end from reporting the same words: 10 to 13 reports 3,
    // then 13 again nothing.
    startWordCount = count;
    if (added > 0) OnWordsWritten.Invoke(added);
}

}  // namespace wf
