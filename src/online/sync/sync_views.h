#pragma once

#include "framework/ui/ui_view.h"

namespace wf {

/// There from the start of a sync, but unseen until one of these is called.
class ISyncGameUI : public virtual IUIView {
public:
    /// Asks which of the two saves to keep.
    virtual void Show() = 0;
    /// Asks whether to try again or go on without the cloud.
    virtual void ShowCloudError() = 0;
};

class ISyncLoadUI : public virtual IUIView {};
/// Says that a sync which the player asked for has worked.
class ISyncDoneUI : public virtual IUIView {};
class ICloudReminderPopupUI : public virtual IUIView {};

}  // namespace wf
