#pragma once

#include "framework/core/command.h"
#include "world/actors/trigger_signals.h"

namespace wf {

/// Passes a feature's key on to the actors.
class DispatchTriggerEventCommand : public Command {
    Inject<TriggerEvent> triggerEvent{this, "triggerEvent"};
    InjectParameter<std::string> key{this, "key"};

    void Execute() override { triggerEvent->Dispatch(*key); }
};

}  // namespace wf
