#pragma once

#include <string>
#include <vector>

#include "framework/helpers/condition.h"
#include "gamedata/records/condition_types.h"

namespace wf {

struct GameStateModel;

/// Holds in the named phase, in any letter case.
class PhaseCondition : public Condition {
public:
    void Describe(Fields& f) override { f("phaseName", phaseName); }
    bool Check() override;

private:
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};

    std::string phaseName;
};

/// What must hold before the player may go to one phase.
struct PhaseSwitchConditionNode {
    ConditionPhaseType PhaseType = ConditionPhaseType::Any;
    std::vector<Handle<Condition>> Conditions;

    void Describe(Fields& f);
};

/// The gates of all phases, from "GlobalConditions/PhaseSwitchConditions". It stays for the whole run.
class GlobalPhaseSwitchConditionContainer : public View {
public:
    /// Null while no container is in a context.
    static Ptr<GlobalPhaseSwitchConditionContainer> Instance();

    void Describe(Fields& f) override { f("phaseSwitchConditionsNodes", phaseSwitchConditionsNodes); }
    void Initialize() override;
    void Dispose() override;

    /// Warns and gives null when the phase has none.
    Ptr<const PhaseSwitchConditionNode> GetPhaseSwitchConditionNode(ConditionPhaseType phaseType) const;

private:
    std::vector<PhaseSwitchConditionNode> phaseSwitchConditionsNodes;
};

/// Holds when the gate of its phase is open. A phase without a gate stays shut.
class PhaseSwitchCondition : public Condition {
public:
    void Describe(Fields& f) override { f("phaseType", phaseType); }
    bool Check() override;

private:
    ConditionPhaseType phaseType = ConditionPhaseType::Any;
};

}  // namespace wf
