#pragma once

#include "framework/ui/recurring_event_view.h"
#include "journal/writing/write_session_signals.h"

namespace wf {

/// Asks the write session to store the answer every 30 s of game time, from 30 s after the start.
class WriteSessionSaveView : public RecurringEventOverTimeView<WriteSessionWantsSaveEvent>, public IWriteSessionSave {
public:
    static constexpr float SAVE_INTERVAL = 30.f;

    void Initialize() override;

private:
    Inject<Ref<IWriteSessionSave>> writeSessionSaveRef{this, "writeSessionSaveRef"};
};

}  // namespace wf
