#pragma once

#include "framework/core/command.h"

namespace wf {

class IMissions;
struct GameStateModel;

/// The catalogue's holder and the signals of missions.
void BindMissions(Context& root);

class MissionCommand : public Command {
protected:
    GameStateModel& GameState() const;
    /// Null, with a warning, before the catalogue is made.
    Ptr<IMissions> Missions() const;

private:
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    Inject<Ref<IMissions>> missionsRef{this, "missionsRef"};
};

/// Forgets the targets that dynamic definitions chose for the game state loaded before, so that a second load in one
/// run gives each the target of its own save.
class ResetAllDynamicMissionIdentifiersCommand : public MissionCommand {
    void Execute() override;
};

/// Offers a mission for each type that has no active one: the first definition of the type that may be offered.
class AddNewMissionsIfNeededCommand : public MissionCommand {
    void Execute() override;
};

/// Gives each active record's saved target back to its definition.
class LoadDynamicMissionTargetsCommand : public MissionCommand {
    void Execute() override;
};

/// Drops the records whose definition lacks what its sub-missions need. They are not completed.
class RemoveInvalidMissionsCommand : public MissionCommand {
    void Execute() override;
};

/// Refreshes whether each active mission can be claimed; one that just became claimable is announced again. A
/// mission that can't be asked yet keeps its saved answer.
class CheckActiveMissionsCommand : public MissionCommand {
    void Execute() override;
};

}  // namespace wf
