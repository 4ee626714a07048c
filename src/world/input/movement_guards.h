#pragma once

#include "framework/core/command.h"

// Guards that ask what the current area allows the camera.
namespace wf {

struct BlockStatus;

class AbortIfStrafeIsNotEnabledCommand : public Command {
    Inject<BlockStatus> blockStatus{this, "blockStatus"};

    void Execute() override;
};

}  // namespace wf
