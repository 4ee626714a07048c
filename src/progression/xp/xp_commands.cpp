/*
 * Binds the XP signals and the bar's reference, sends a grant of XP as an event, adds a gain to
 * the saved total, and guards the one-time grant for a new block.
 */
#include "progression/xp/xp_commands.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "framework/core/context.h"
#include "gamedata/localization/localization_model.h"
#include "gamedata/save/game_state_model.h"
#include "progression/xp/xp_bar.h"
#include "world/areas/area_statuses.h"

namespace wf {

void BindXP(Context& root) {
    root.Bind<IncreaseXPEvent>();
    root.Bind<XPIncreasedEvent>();
    root.Bind<LevelIncreasedEvent>();
    root.Bind<ShowXPBarEvent>();
    root.Bind<HideXPBarEvent>();
    root.Bind<XPBarClickedEvent>();
    root.Bind<Ref<IXPUIView>>();
}

void AddXPCommand::Execute(int amount, XPModel::Reason reason) {
    increaseXPEvent->Dispatch(amount, reason);
}

void AddXPFromEventCommand::Execute() {
    // A damaged save or a portal's reward may hold any number: the sum stays within what the model can hold.
    int& xp = gameStateRef->Get()->XP.CurrentXP;
    // Counting from zero makes the gain sent out match what the bar can count: a saved -10 plus 30
    // becomes 20 and is sent as 20.
    const int before = std::max(xp, 0);
    // The sum is taken in 64 bits because an int could overflow before the clamp.
    xp = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{xp} + *amount, 0, std::numeric_limits<int>::max()));
    xpIncreasedEvent->Dispatch(xp - before, localizationModelRef->Get()->GetText("xp-" + ToText(*reason)));
}

void AbortIfBlockStatusGiveXPIsFalseCommand::Execute() {
    if (!blockStatus->GiveXPForVisitingNewBlock) Abort();
}

void ResetBlockStatusGiveXPCommand::Execute() {
    blockStatus->GiveXPForVisitingNewBlock = false;
}

}  // namespace wf
