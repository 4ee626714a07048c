#pragma once

#include <string>

#include "gamedata/libraries/dialog_conditions.h"

namespace wf {

class IGuardian;

/// Counts the completed dialogs of one guardian.
class GuardianDialogCondition : public DialogCountCondition {
public:
    void Describe(Fields& f) override;
    bool Valid() const override;
    /// What condition lists call it, from its settings; empty without a guardian.
    std::string Label() const;
    /// Gives its object that label, if it has a guardian and another name.
    void SetName();

private:
    int CountIn(const GameStateModel& gameState) const override;

    Handle<IGuardian> guardianView;
};

}  // namespace wf
