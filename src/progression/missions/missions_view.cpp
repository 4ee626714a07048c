/*
 * Provides the mission catalogue and a condition that queries mission progress. The catalogue
 * gathers the mission components below its object, publishes itself through a shared reference and
 * answers lookups from its list. The condition doesn't use the catalogue: it compares identifiers
 * with the saved records, so it works from the game state alone.
 */
#include "framework/helpers/condition.h"
#include "gamedata/save/game_state_model.h"
#include "progression/missions/base_mission.h"

namespace wf {
namespace {

/// The catalogue under "Views/Missions", made once at start-up and kept for the run.
class MissionsView : public View, public IMissions {
public:
    void Initialize() override {
        missions.clear();
        // The order of the children is kept. It decides which definition is offered first and
        // which one a lookup finds when several match.
        for (BaseMission* each : Object().GetComponentsInChildren<BaseMission>()) missions.emplace_back(each);
        // Published last, when the list is complete.
        missionsRef->Set(this);
    }

    void Dispose() override {
        // Clears the reference only if it still points here, so a catalogue set since then is left
        // in place.
        if (missionsRef->Get() == this) missionsRef->Set(nullptr);
    }

    std::vector<Handle<IMission>> GetMissionsOfType(MissionType type) const override {
        std::vector<Handle<IMission>> found;
        for (const Handle<IMission>& each : missions) {
            if (each && each->Type() == type) found.push_back(each);
        }
        return found;
    }

    Ptr<IMission> GetMission(MissionType type, const std::string& id) const override {
        for (const Handle<IMission>& each : missions) {
            // An empty id matches whatever is asked, which is how a saved target finds the dynamic
            // definition that has yet to receive it.
            if (each && each->Type() == type && (each->Id() == id || each->Id().empty())) return each.Get();
        }
        return nullptr;
    }

    Ptr<IMission> GetMission(const std::string& missionIdentifier) const override {
        for (const Handle<IMission>& each : missions) {
            // Exact comparison: a dynamic definition without its target is not found this way.
            if (each && each->Identifier() == missionIdentifier) return each.Get();
        }
        return nullptr;
    }

    void ResetAllDynamicIdentifiers() override {
        for (const Handle<IMission>& each : missions) {
            if (each) each->ResetDynamicMissionIdentifier();
        }
    }

private:
    Inject<Ref<IMissions>> missionsRef{this, "missionsRef"};

    std::vector<Handle<IMission>> missions;
};

/// Asks after a mission by its identifier: active, claimed and not yet moved, completed, or never offered.
class MissionCondition : public Condition {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};

    // Compared with a record's full identifier, so it holds the type as well as the id.
    std::string missionId;
    bool isActiveOrCompleted = false;
    bool mustBeCompleted = false;

    void Describe(Fields& f) override {
        f("missionId", missionId);
        f("isActiveOrCompleted", isActiveOrCompleted);
        f("mustBeCompleted", mustBeCompleted);
    }

    bool Check() override {
        const GameStateModel& gameState = *gameStateRef->Get();
        const auto find = [this](const auto& list) -> const MissionModel* {
            for (const auto& record : list) {
                if (record->Identifier() == missionId) return record.get();
            }
            return nullptr;
        };
        // Current records are searched first, so a repeated mission is judged by its present
        // record and not by an earlier completed one.
        if (const MissionModel* current = find(gameState.Missions))
            return isActiveOrCompleted ? current->IsActive : !current->IsActive;
        if (find(gameState.CompletedMissions)) return isActiveOrCompleted || mustBeCompleted;
        return !isActiveOrCompleted;
    }
};

}  // namespace

WF_COMPONENT(MissionsView);
WF_COMPONENT(MissionCondition);

}  // namespace wf
