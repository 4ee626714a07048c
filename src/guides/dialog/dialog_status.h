#pragma once

#include <string>

#include "engine/core/enum.h"

namespace wf {

WF_ENUM(AvailableContextAfterDialog, Idle, HospitalContext);

/// The dialog on screen.
struct DialogStatus {
    /// -1 after a reset, before the first sentence.
    int CurrentSentence = 0;
    std::string DialogKey;
    /// Where a guardian's dialog leads. A reset leaves it alone.
    AvailableContextAfterDialog ContextAfterDialog = AvailableContextAfterDialog::Idle;
    /// True when the last question was answered with yes.
    bool OptionAnswer = false;
};

}  // namespace wf
