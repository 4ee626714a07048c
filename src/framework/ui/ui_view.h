#pragma once

#include "engine/core/enum.h"
#include "framework/core/view.h"

namespace wf {

WF_ENUM(UIDestroyMode, Popout, Instant);

/// A view that can close with an animation. A screen's interface derives from it virtually.
class IUIView : public virtual IView {
public:
    /// Animates out and is destroyed at the end.
    virtual void PopoutAndDestroy() = 0;

protected:
    ~IUIView() = default;
};

}  // namespace wf
