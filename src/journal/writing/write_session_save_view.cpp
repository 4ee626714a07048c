/*
 * Stores itself in the session's reference, sets the interval, then starts the loop.
 */
#include "journal/writing/write_session_save_view.h"

namespace wf {

WF_COMPONENT(WriteSessionSaveView);

void WriteSessionSaveView::Initialize() {
    writeSessionSaveRef->Set(this);
    SetEventInterval(SAVE_INTERVAL);
    StartEventRoutine();
}

}  // namespace wf
