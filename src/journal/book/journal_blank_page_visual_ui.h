#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace wf {

class RectTransform;
class TextField;
class WordCount;

/// The journal's free page: one field, whose text the page view keeps in the journal.
class JournalBlankPageVisualUI : public Component {
public:
    Event<std::string> OnInputTextChange;
    Event<> OnInputTextDeselected;
    Event<int> OnWordsWritten;

    void Describe(Fields& f) override;
    /// Raises no change, so that showing the page never writes it back.
    void UpdatePage(const std::optional<std::string>& answer, bool interactable);
    Ptr<RectTransform> EditableTextCaret() const;
    bool IsInteractable() const;

private:
    void Awake() override;

    Handle<TextField> answerText;
    Handle<WordCount> wordCount;
};

}  // namespace wf
