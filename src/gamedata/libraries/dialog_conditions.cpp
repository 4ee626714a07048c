#include "gamedata/libraries/dialog_conditions.h"

#include "gamedata/save/game_state_model.h"

namespace wf {

WF_COMPONENT(DialogKeyCondition);

bool DialogCountCondition::Check() {
    const auto gameState = gameStateModelRef->Get();
    const int count = gameState ? CountIn(*gameState) : 0;
    const bool isMinimum = dialogConditionRequirement == DialogConditionRequirement::countIsMinimal;
    return isMinimum ? count >= threshold : count <= threshold;
}

void DialogKeyCondition::Describe(Fields& f) {
    f("dialogKey", dialogKeyReference);
    f("dialogCompletedCountCondition", threshold);
    f("dialogConditionRequirement", dialogConditionRequirement);
}

int DialogKeyCondition::CountIn(const GameStateModel& gameState) const {
    return gameState.DialogCompletedCount(dialogKeyReference.DialogKey);
}

}  // namespace wf
