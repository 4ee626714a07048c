#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace wf {

class TextField;

/// The runs of characters that are not white space, in Unicode's sense of white space. Punctuation belongs to the word
/// it touches.
int CountWords(std::string_view text);

/// Counts the words that each edit of its field adds. Words deleted report nothing, and words deleted and typed again
/// within one edit count only as their net gain.
class WordCount : public Component {
public:
    /// With the number of new words, when an edit has added some.
    Event<int> OnWordsWritten;

    void Describe(Fields& f) override;

protected:
    void Awake() override;

private:
    void OnEditBegan();
    void OnEditEnded(const std::string& text);

    Handle<TextField> inputfield;
    int startWordCount = 0;
};

}  // namespace wf
