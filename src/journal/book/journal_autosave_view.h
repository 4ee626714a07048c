#pragma once

#include "framework/ui/recurring_event_view.h"
#include "journal/book/journal_book_signals.h"

namespace wf {

/// Asks the journal to store what the player has written every 30 s of game time while it is open, so that a killed
/// game loses no more than that.
class JournalAutosaveView : public RecurringEventOverTimeView<JournalWantsSaveEvent> {
public:
    static constexpr float SAVE_INTERVAL = 30.f;

    void Initialize() override;
};

}  // namespace wf
