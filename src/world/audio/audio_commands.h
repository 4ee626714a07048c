#pragma once

#include "framework/core/command.h"

namespace wf {

class SetAudioMutedFromGameStateCommand : public Command {
    void Execute() override;
};

class SilenceCitySoundCommand : public Command {
    void Execute() override;
};

class RepositionCitySoundCommand : public Command {
    void Execute() override;
};

}  // namespace wf
