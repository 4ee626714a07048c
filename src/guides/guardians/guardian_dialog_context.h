#pragma once

#include "framework/core/context.h"
#include "framework/core/signal.h"

namespace wf {

/// The player has tapped the current area's guardian, or walked into an area where it talks by itself.
class GuardianApproachedEvent : public Signal<> {};

/// A guardian's dialog, from the camera's move to the box's way out. It ends in `DialogDoneEvent`, or, for a dialog
/// that teleports, in a switch to the elevator's block.
class GuardianDialogContext : public Context {
    void SetBindings() override;
};

}  // namespace wf
