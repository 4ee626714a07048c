#pragma once

#include "framework/core/command.h"
#include "world/camera/strafer_state.h"

// Guards that ask what the current area allows the camera.
namespace wf {

struct BlockStatus;

class AbortIfStrafeIsNotEnabledCommand : public Command {
    Inject<BlockStatus> blockStatus{this, "blockStatus"};

    void Execute() override;
};

/// Ends the chain when the strafer is at the right end and no open way leads on from there.
class AbortIfMoveCameraReachedEnd : public Command {
    Inject<BlockStatus> blockStatus{this, "blockStatus"};
    InjectParameter<StraferState> state{this, "state"};

    void Execute() override;
};

/// The same for the left end.
class AbortIfMoveCameraReachedStart : public Command {
    Inject<BlockStatus> blockStatus{this, "blockStatus"};
    InjectParameter<StraferState> state{this, "state"};

    void Execute() override;
};

/// Ends the chain when the strafer is between its ends.
class AbortifMoveCameraReachedIdle : public Command {
    InjectParameter<StraferState> state{this, "state"};

    void Execute() override;
};

}  // namespace wf
