#pragma once

#include "framework/core/command.h"

// A block comes to life with the share of its pages that the player has collected in this phase, and the place of
// each answered page blooms.
namespace wf {

class IPage;
class IPhaseProgressionVolume;
class IWindowLight;
struct BlockStatus;
struct GameStateModel;
struct PagePickupStatus;

/// Lights the share of the windows; nothing without a window light.
class EnableWindowsCommand : public Command {
    Inject<BlockStatus> blockStatus{this, "blockStatus"};
    Inject<Refs<IPage>> pageRefs{this, "pageRefs"};
    Inject<Ref<IWindowLight>> windowLightRef{this, "windowLightRef"};
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};

    void Execute() override;
};

class UpdateCitySoundCommand : public Command {
    Inject<BlockStatus> blockStatus{this, "blockStatus"};
    Inject<Refs<IPage>> pageRefs{this, "pageRefs"};
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};

    void Execute() override;
};

/// Grows the volume of the page just answered; a page without a volume changes nothing.
class PlayPhaseProgressionVolumeOfPageCommand : public Command {
    Inject<PagePickupStatus> pagePickupStatus{this, "pagePickupStatus"};
    Inject<Refs<IPhaseProgressionVolume>> volumeRefs{this, "volumeRefs"};

    void Execute() override;
};

/// Plays the idle particles of the collected pages of the current area, in the order the pages registered. A page of
/// the area without a volume ends the pass.
class PlayPhaseProgressionParticlesOfPageOfCurrentArea : public Command {
    Inject<BlockStatus> blockStatus{this, "blockStatus"};
    Inject<Refs<IPage>> pageRefs{this, "pageRefs"};
    Inject<Refs<IPhaseProgressionVolume>> volumeRefs{this, "volumeRefs"};
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};

    void Execute() override;
};

/// The same pass over every page of the current area, collected or not, stopping the particles.
class StopPhaseProgressionParticlesOfPageOfCurrentArea : public Command {
    Inject<BlockStatus> blockStatus{this, "blockStatus"};
    Inject<Refs<IPage>> pageRefs{this, "pageRefs"};
    Inject<Refs<IPhaseProgressionVolume>> volumeRefs{this, "volumeRefs"};

    void Execute() override;
};

}  // namespace wf
