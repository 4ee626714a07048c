/*
 * Decides whether a dialog has been completed often enough, or not too often. `Check` in the base
 * class does the comparison and gets its number from `CountIn`, which `DialogKeyCondition` answers
 * from the game state for its own key. The settings come from content through `Describe` or from
 * code through `Set`.
 */
#include "gamedata/libraries/dialog_conditions.h"

#include <fmt/format.h>

#include "engine/scene/scene_object.h"
#include "gamedata/save/game_state_model.h"

namespace wf {

WF_COMPONENT(DialogKeyCondition);

bool DialogCountCondition::Check() {
    const auto gameState = gameStateModelRef->Get();
    const int count = gameState ? CountIn(*gameState) : 0;
    const bool isMinimum = dialogConditionRequirement == DialogConditionRequirement::countIsMinimal;
    // Both bounds include the threshold. With threshold 1, a minimum fails at count 0 and passes
    // at 1; a maximum passes at 0 and 1 and fails at 2.
    return isMinimum ? count >= threshold : count <= threshold;
}

void DialogKeyCondition::Describe(Fields& f) {
    f("dialogKey", dialogKeyReference);
    f("dialogCompletedCountCondition", threshold);
    f("dialogConditionRequirement", dialogConditionRequirement);
}

void DialogKeyCondition::Set(std::string dialogKey, int completedCount, DialogConditionRequirement requirement) {
    dialogKeyReference.DialogKey = std::move(dialogKey);
    threshold = completedCount;
    dialogConditionRequirement = requirement;
}

std::string DialogKeyCondition::Label() const {
    const bool isMinimum = dialogConditionRequirement == DialogConditionRequirement::countIsMinimal;
    return fmt::format("Completed Dialog Key \"{}\" {} {} times", dialogKeyReference.DialogKey,
                       isMinimum ? "minimal" : "maximal", threshold);
}

void DialogKeyCondition::SetName() {
    // The label is built from the current settings, so after `Set` the name stays old until this
    // is called again.
    if (std::string label = Label(); Object().Name() != label) Object().SetName(std::move(label));
}

int DialogKeyCondition::CountIn(const GameStateModel& gameState) const {
    return gameState.DialogCompletedCount(dialogKeyReference.DialogKey);
}

}  // namespace wf
