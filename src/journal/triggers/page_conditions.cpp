#include "journal/triggers/page_conditions.h"

#include "engine/core/utf8.h"
#include "gamedata/save/game_state_model.h"

namespace wf {

WF_COMPONENT(CollectedAllPagesCondition);
WF_COMPONENT(CollectedAllPagesInBlockCondition);
WF_COMPONENT(CollectedAllPagesInPhaseCondition);
WF_COMPONENT(PageAmountCondition);

bool CollectedAllPagesCondition::Check() {
    return gameStateModelRef->Get()->Journal.CollectedAllPages();
}

bool CollectedAllPagesInBlockCondition::Check() {
    const GameStateModel& gameState = *gameStateModelRef->Get();
    return gameState.Journal.AreAllPagesInBlockFound(gameState.CurrentPhase, gameState.CurrentBlock);
}

bool CollectedAllPagesInPhaseCondition::Check() {
    return gameStateModelRef->Get()->Journal.AreAllPagesInPhaseCollected(Utf8::ToLower(ToText(phase)));
}

void PageAmountCondition::Describe(Fields& f) {
    f("pageAmountConditionRequirement", pageAmountConditionRequirement);
    f("requiredPagesAmount", requiredPagesAmount);
}

int PageAmountCondition::GetPagesFoundAmount() const {
    return gameStateModelRef->Get()->Journal.GetCollectedPageCount();
}

bool PageAmountCondition::Check() {
    switch (pageAmountConditionRequirement) {
        case PageAmountConditionRequirement::countIsMinimal: return GetPagesFoundAmount() >= requiredPagesAmount;
        case PageAmountConditionRequirement::countIsMaximal: return GetPagesFoundAmount() <= requiredPagesAmount;
    }
    return false;
}

}  // namespace wf
