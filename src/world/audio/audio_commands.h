#pragma once

#include "framework/core/command.h"

namespace wf {

class SetAudioMutedFromGameStateCommand : public Command {
    void Execute() override;
};

class SilenceCitySoundCommand : public Command {
    void Execute() override;
};

/// The game's music: at once, or over 3 s.
class SetMusicVolumeCommand : public CommandWith<float, bool> {
    void Execute(float volume, bool instant) override;
};

class RepositionCitySoundCommand : public Command {
    void Execute() override;
};

}  // namespace wf
