/*
 * Reads and changes the status that one visit shares, and aborts the running chain when a flag
 * forbids it to go on. AllowLeavingGraffitiCommand has to run before BeginLeavingGraffitiCommand
 * can pass.
 */
#include "graffiti/mode/graffiti_status_commands.h"

#include <utility>

namespace wf {

void SetSprayEnabledCommand::Execute(bool isEnabled) {
    graffitiStatus->SprayEnabled = isEnabled;
}

void AbortIfSprayEnabledCommand::Execute(bool isEnabled) {
    if (graffitiStatus->SprayEnabled == isEnabled) Abort();
}

void AllowLeavingGraffitiCommand::Execute() {
    graffitiStatus->CanLeave = true;
}

void BeginLeavingGraffitiCommand::Execute() {
    // Tests and clears the flag in one step, so a second request finds false and aborts.
    if (!std::exchange(graffitiStatus->CanLeave, false)) return Abort();
    graffitiStatus->Leaving = true;
}

void AbortIfLeavingGraffitiCommand::Execute() {
    if (graffitiStatus->Leaving) Abort();
}

void DispatchLeavingByEntranceCommand::Execute() {
    leavingEvent->Dispatch(*entrance);
}

}  // namespace wf
