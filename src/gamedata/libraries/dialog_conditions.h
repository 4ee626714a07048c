#pragma once

#include "framework/helpers/condition.h"
#include "gamedata/libraries/dialog_key_reference.h"

namespace wf {

struct GameStateModel;

WF_ENUM(DialogConditionRequirement, countIsMinimal, countIsMaximal);

/// Compares a count of completed dialogs with a threshold. It reads the game state anew for each check, so that a
/// condition which outlives a load follows the loaded game. Without a game state the count is 0.
class DialogCountCondition : public Condition {
public:
    bool Check() final;

protected:
    int threshold = 1;
    DialogConditionRequirement dialogConditionRequirement = DialogConditionRequirement::countIsMinimal;

private:
    virtual int CountIn(const GameStateModel& gameState) const = 0;

    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};
};

/// Counts the completions of one dialog, or of the tutorial step that speaks it.
class DialogKeyCondition : public DialogCountCondition {
public:
    void Describe(Fields& f) override;
    bool Valid() const override { return !dialogKeyReference.DialogKey.empty(); }

    /// Before it wakes, for conditions made in code.
    void Set(std::string dialogKey, int completedCount, DialogConditionRequirement requirement);
    /// What condition lists call it, from its settings.
    std::string Label() const;
    /// Gives its object that label, if it has another name.
    void SetName();

private:
    int CountIn(const GameStateModel& gameState) const override;

    DialogKeyReference dialogKeyReference;
};

}  // namespace wf
