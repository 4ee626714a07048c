#pragma once

#include "framework/core/command.h"
#include "framework/ui/ui_view.h"

namespace wf {

/// Hides the street from the start of a login to the end of the sync that follows it.
class ILoginBackgroundUI : public virtual IUIView {};

class AbortIfLoginBackgroundIsNotNullCommand : public Command {
    Inject<Ref<ILoginBackgroundUI>> loginBackgroundUIRef{this, "loginBackgroundUIRef"};

    void Execute() override;
};

}  // namespace wf
