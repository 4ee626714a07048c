#pragma once

#include "framework/ui/ui_view.h"

namespace wf {

class AreaTransition;

/// A thing in the street that opens the phase list when it is tapped.
class IPhaseSwitch : public virtual IView {
public:
    /// Leads to the area in which the player waits for the switch.
    virtual Ptr<AreaTransition> Transition() const = 0;
};

class IPhaseSwitchUI : public virtual IUIView {};

}  // namespace wf
