#pragma once

#include <memory>

#include "framework/core/command.h"
#include "framework/core/ref.h"

namespace wf {

class ClaimMissionRewardEvent;
class IMission;
class IMissionTrigger;
class IMissions;
class IncreaseXPEvent;
struct GameStateModel;

/// The catalogue's and the triggers' holders, and the signals of missions that outlive the missions app; the claim
/// button's belongs to the app's state.
void BindMissions(Context& root);

class MissionCommand : public Command {
protected:
    GameStateModel& GameState() const;
    std::shared_ptr<GameStateModel> GameStateShared() const;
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

/// Grants a mission's XP, then its sticker, and closes its record; the record stays in `Missions` until the completed
/// ones are moved. It does not ask the sub-missions: only a completed mission offers its claim.
class ClaimMissionCommand : public MissionCommand {
    InjectParameter<Handle<IMission>> mission{this, "mission"};
    Inject<IncreaseXPEvent> increaseXPEvent{this, "increaseXPEvent"};
    Inject<ClaimMissionRewardEvent> claimMissionRewardEvent{this, "claimMissionRewardEvent"};

    void Execute() override;
};

/// Fires the triggers of the loaded scenes that belong to the missions just claimed.
class DispatchMissionTriggerCommand : public MissionCommand {
    Inject<Refs<IMissionTrigger>> missionTriggers{this, "missionTriggers"};

    void Execute() override;
};

/// Moves the claimed records, in order, to the completed ones.
class RemoveCompletedMissionsCommand : public MissionCommand {
    void Execute() override;
};

}  // namespace wf
