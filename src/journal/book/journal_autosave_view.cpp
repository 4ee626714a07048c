/*
 * Sets the interval before starting the routine that raises the event.
 */
#include "journal/book/journal_autosave_view.h"

namespace wf {

WF_COMPONENT(JournalAutosaveView);

void JournalAutosaveView::Initialize() {
    SetEventInterval(SAVE_INTERVAL);
    StartEventRoutine();
}

}  // namespace wf
