/*
 * Tests a count of completed dialogs, either for one dialog key or for one guardian, against a
 * threshold. The shared check asks the concrete condition for its count through `CountIn` and then
 * compares in the direction that the requirement selects.
 */
#include "guides/dialog/dialog_conditions.h"

#include "gamedata/save/game_state_model.h"
#include "guides/dialog/guardian.h"

namespace wf {

WF_COMPONENT(DialogKeyCondition);
WF_COMPONENT(GuardianDialogCondition);

bool DialogCountCondition::Check() {
    const auto gameState = gameStateModelRef->Get();
    // With no game state the count is 0, so a minimum of 1 fails but a maximum of 1 holds.
    const int count = gameState ? CountIn(*gameState) : 0;
    const bool isMinimum = dialogConditionRequirement == DialogConditionRequirement::countIsMinimal;
    // Both bounds include the threshold: at a threshold of 2, a count of 2 passes either way.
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
