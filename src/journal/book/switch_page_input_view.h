#pragma once

#include "engine/core/math.h"
#include "framework/core/view.h"
#include "journal/book/journal_book_signals.h"
#include "journal/book/journal_book_ui.h"

namespace wf {

struct Gesture;

/// Turns a horizontal drag of the first finger over its rectangle into the journal's drag signals. A drag starts after
/// 50 pixels, and is cancelled for good, until the finger lifts, once it turns too steep: more than 80 degrees from the
/// horizontal while short, falling to 45 at 100 pixels. A touch that lands on something tagged "BlockPageSwipe" never
/// drags.
class SwitchPageInputView : public View, public ISwitchPageInput {
public:
    static constexpr std::string_view BLOCK_TAG = "BlockPageSwipe";

    void Describe(Fields& f) override;
    void Initialize() override;

    void DragEnd();
    void DragCanceled();
    bool IsDragging() const { return isDraggingX; }

private:
    void OnOverInterface(const Gesture& gesture);
    void OnReleased(const Gesture& gesture);
    void DragStep(Vec2 start, Vec2 position);
    bool IsBlocked(Vec2 position) const;

    Inject<FlipJournalInputStartEvent> flipJournalInputStartEvent{this, "flipJournalInputStartEvent"};
    Inject<FlipJournalInputUpdateEvent> flipJournalInputUpdateEvent{this, "flipJournalInputUpdateEvent"};
    Inject<FlipJournalInputEndEvent> flipJournalInputEndEvent{this, "flipJournalInputEndEvent"};
    Inject<FlipJournalInputCanceledEvent> flipJournalInputCanceledEvent{this, "flipJournalInputCanceledEvent"};
    Inject<Ref<ISwitchPageInput>> switchPageInputRef{this, "switchPageInputRef"};
    /// Only the first finger on the screen drags.
    int currentFingerIndex = 0;
    /// The share of the screen's width that a finger travels for a whole turn.
    float dragScreenCoverageMax = 0.35f;
    Vec2 previousScreenPosition{0.f};
    bool isDraggingX = false;
    bool dragCanceled = false;
};

}  // namespace wf
