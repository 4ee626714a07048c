/*
 * Answers whether the game is in a phase and whether a phase may be entered. The container
 * registers itself in a global on Initialize and leaves it on Dispose; in between, each
 * PhaseSwitchCondition reaches it through Instance and checks the conditions of its phase's node.
 */
#include "world/phases/phase_conditions.h"

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "gamedata/save/game_state_model.h"

namespace wf {
namespace {

struct ThePhaseGates {
    Handle<GlobalPhaseSwitchConditionContainer> Container;
};

}  // namespace

WF_COMPONENT(PhaseCondition);
WF_COMPONENT(GlobalPhaseSwitchConditionContainer);
WF_COMPONENT(PhaseSwitchCondition);

bool PhaseCondition::Check() {
    return Utf8::ToLower(gameStateModelRef->Get()->CurrentPhase) == Utf8::ToLower(phaseName);
}

void PhaseSwitchConditionNode::Describe(Fields& f) {
    f("phaseType", PhaseType);
    f("conditions", Conditions);
}

Ptr<GlobalPhaseSwitchConditionContainer> GlobalPhaseSwitchConditionContainer::Instance() {
    return Global<ThePhaseGates>().Container.Get();
}

void GlobalPhaseSwitchConditionContainer::Initialize() {
    // One slot serves the whole program, so a container initialized later takes the place of an
    // earlier one.
    Global<ThePhaseGates>().Container = this;
}

void GlobalPhaseSwitchConditionContainer::Dispose() {
    Global<ThePhaseGates>().Container = nullptr;
}

Ptr<const PhaseSwitchConditionNode> GlobalPhaseSwitchConditionContainer::GetPhaseSwitchConditionNode(
    ConditionPhaseType phaseType) const {
    const auto node = std::ranges::find(phaseSwitchConditionsNodes, phaseType, &PhaseSwitchConditionNode::PhaseType);
    // Points into the container's own vector, so it holds only while that vector is unchanged. Of
    // two nodes with one type, the first counts.
    if (node != phaseSwitchConditionsNodes.end()) return &*node;
    Log::Warning("PhaseSwitchConditionNode with type {}does not exist.", ToText(phaseType));
    return nullptr;
}

bool PhaseSwitchCondition::Check() {
    const auto gates = GlobalPhaseSwitchConditionContainer::Instance();
    const auto node = gates ? gates->GetPhaseSwitchConditionNode(phaseType) : nullptr;
    // Without a container, as without a node, this is null and the answer is false.
    return node && ConditionHelper::AllHold(node->Conditions);
}

}  // namespace wf
