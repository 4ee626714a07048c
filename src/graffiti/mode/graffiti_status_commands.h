#pragma once

#include "framework/core/command.h"
#include "graffiti/mode/graffiti_signals.h"
#include "graffiti/mode/graffiti_status.h"

namespace wf {

template <class... Parameters>
class GraffitiStatusCommand : public CommandWith<Parameters...> {
protected:
    Inject<GraffitiStatus> graffitiStatus{this, "graffitiStatus"};
};

class SetSprayEnabledCommand : public GraffitiStatusCommand<bool> {
    void Execute(bool isEnabled) override;
};

/// Ends the chain when `SprayEnabled` has the given value.
class AbortIfSprayEnabledCommand : public GraffitiStatusCommand<bool> {
    void Execute(bool isEnabled) override;
};

class AllowLeavingGraffitiCommand : public GraffitiStatusCommand<> {
    void Execute() override;
};

/// Lets one chain through in each visit, and none while the mode is still being entered.
class BeginLeavingGraffitiCommand : public GraffitiStatusCommand<> {
    void Execute() override;
};

/// Ends the chain once a way out has been taken.
class AbortIfLeavingGraffitiCommand : public GraffitiStatusCommand<> {
    void Execute() override;
};

/// Hands the tapped way out on to `GraffitiLeavingByEntranceEvent`.
class DispatchLeavingByEntranceCommand : public Command {
    Inject<GraffitiLeavingByEntranceEvent> leavingEvent{this, "leavingEvent"};
    InjectParameter<Handle<IAreaEntrance>> entrance{this, "entrance"};

    void Execute() override;
};

}  // namespace wf
