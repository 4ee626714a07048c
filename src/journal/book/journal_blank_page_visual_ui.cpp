/*
 * Relays one text field's edits and a counter's words as the component's own events, and fills the
 * field on request. Both handles are optional: without the field the page has no caret, counts as
 * not interactable and ignores updates.
 */
#include "journal/book/journal_blank_page_visual_ui.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/text_field.h"
#include "journal/writing/word_count.h"

namespace wf {

WF_COMPONENT(JournalBlankPageVisualUI);

void JournalBlankPageVisualUI::Describe(Fields& f) {
    f("answerText", answerText);
    f("wordCount", wordCount);
}

void JournalBlankPageVisualUI::Awake() {
    if (answerText) {
        answerText->ValueChanged.AddListener(this, [this](const std::string& text) { OnInputTextChange.Invoke(text); });
        answerText->EditEnded.AddListener(this, [this] { OnInputTextDeselected.Invoke(); });
    }
    if (wordCount) wordCount->OnWordsWritten.AddListener(this, [this](int words) { OnWordsWritten.Invoke(words); });
}

void JournalBlankPageVisualUI::UpdatePage(const std::optional<std::string>& answer, bool interactable) {
    if (!answerText) return;
    // An absent answer empties the field, so that the text of an earlier showing does not stay.
    answerText->SetText(answer.value_or(""));
    answerText->SetInteractable(interactable);
}

Ptr<RectTransform> JournalBlankPageVisualUI::EditableTextCaret() const {
    return answerText ? answerText->CaretTransform() : nullptr;
}

bool JournalBlankPageVisualUI::IsInteractable() const {
    return answerText && answerText->IsInteractable();
}

}  // namespace wf
