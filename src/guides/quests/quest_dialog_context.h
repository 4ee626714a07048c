#pragma once

#include "framework/core/context.h"

namespace wf {

/// The dialog of a tapped quest item. Read to the end, it gives the item and shows it being picked up; closed early,
/// it gives nothing. It ends in `DialogDoneEvent`.
class QuestDialogContext : public Context {
    void SetBindings() override;
};

}  // namespace wf
