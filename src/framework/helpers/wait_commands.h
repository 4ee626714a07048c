#pragma once

#include "framework/core/command.h"
#include "framework/core/coroutine_helper.h"

namespace wf {

/// Holds the chain for that much game time; even 0 lasts until the next frame.
class WaitForSecondsCommand : public CommandWith<float> {
    void ExecuteOverTime(float seconds) override { CoroutineHelper::Delay(seconds, {this, &Command::Release}); }
};

/// Holds the chain until the frame has been drawn.
class WaitFrameCommand : public Command {
    void ExecuteOverTime() override { CoroutineHelper::DelayFrame({this, &Command::Release}); }
};

}  // namespace wf
