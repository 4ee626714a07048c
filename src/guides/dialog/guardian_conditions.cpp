#include "guides/dialog/guardian_conditions.h"

#include "gamedata/save/game_state_model.h"
#include "guides/dialog/guardian.h"

namespace wf {

WF_COMPONENT(GuardianDialogCondition);

void GuardianDialogCondition::Describe(Fields& f) {
    f("guardianView", guardianView);
    f("completedDialogCountCondition", threshold);
    f("dialogConditionRequirement", dialogConditionRequirement);
}

bool GuardianDialogCondition::Valid() const {
    return guardianView.Get() != nullptr;
}

int GuardianDialogCondition::CountIn(const GameStateModel& gameState) const {
    return guardianView ? gameState.GuardianDialogCompletedCount(guardianView->Id()) : 0;
}

}  // namespace wf
