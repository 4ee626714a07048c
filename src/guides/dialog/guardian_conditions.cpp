/*
 * Ties a dialog count condition to one guardian: it looks up in the save how many dialogs with
 * that guardian are completed, and names its scene object after its own settings. The guardian
 * handle decides everything here. Without one the condition is not valid, its label is empty, its
 * object keeps its name and the count is 0.
 */
#include "guides/dialog/guardian_conditions.h"

#include <fmt/format.h>

#include "engine/scene/scene_object.h"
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

std::string GuardianDialogCondition::Label() const {
    if (!guardianView) return "";
    const bool isMinimum = dialogConditionRequirement == DialogConditionRequirement::countIsMinimal;
    // With a threshold of 3 and `countIsMinimal`, an object called Guide gives: Completed dialog
    // of "Guide" minimal 3 times.
    return fmt::format("Completed dialog of \"{}\" {} {} times", guardianView->GetGameObject().Name(),
                       isMinimum ? "minimal" : "maximal", threshold);
}

void GuardianDialogCondition::SetName() {
    if (std::string label = Label(); !label.empty() && Object().Name() != label) Object().SetName(std::move(label));
}

int GuardianDialogCondition::CountIn(const GameStateModel& gameState) const {
    return guardianView ? gameState.GuardianDialogCompletedCount(guardianView->Id()) : 0;
}

}  // namespace wf
