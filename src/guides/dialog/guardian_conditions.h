#pragma once

#include "gamedata/libraries/dialog_conditions.h"

namespace wf {

class IGuardian;

/// Counts the completed dialogs of one guardian.
class GuardianDialogCondition : public DialogCountCondition {
public:
    void Describe(Fields& f) override;
    bool Valid() const override;

private:
    int CountIn(const GameStateModel& gameState) const override;

    Handle<IGuardian> guardianView;
};

}  // namespace wf
