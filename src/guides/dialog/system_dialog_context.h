#pragma once

#include "framework/core/context.h"

namespace wf {

/// Plays the dialog of the area that the player has walked into. It ends in `DialogDoneEvent`.
class SystemDialogContext : public Context {
    void SetBindings() override;
};

}  // namespace wf
