/*
 * Commands around XP: one sends a grant as an event, one adds an injected amount to the saved
 * game, and a pair reads and clears the flag for a new block's reward.
 */
#pragma once

#include "framework/core/command.h"
#include "gamedata/signals/xp_signals.h"

namespace wf {

struct BlockStatus;
struct GameStateModel;
struct LocalizationModel;

void BindXP(Context& root);

class AddXPCommand : public CommandWith<int, XPModel::Reason> {
    Inject<IncreaseXPEvent> increaseXPEvent{this, "increaseXPEvent"};

    void Execute(int amount, XPModel::Reason reason) override;
};

// Amount and reason come as injected parameters, so it must run where something supplies both.
class AddXPFromEventCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    Inject<Ref<LocalizationModel>> localizationModelRef{this, "localizationModelRef"};
    Inject<XPIncreasedEvent> xpIncreasedEvent{this, "xpIncreasedEvent"};
    InjectParameter<int> amount{this, "amount"};
    InjectParameter<XPModel::Reason> reason{this, "reason"};

    void Execute() override;
};

/// Goes on only while the first visit of a block has not been paid for.
class AbortIfBlockStatusGiveXPIsFalseCommand : public Command {
    Inject<BlockStatus> blockStatus{this, "blockStatus"};

    void Execute() override;
};

// Belongs after the grant: run earlier, it would make the guard above abort.
class ResetBlockStatusGiveXPCommand : public Command {
    Inject<BlockStatus> blockStatus{this, "blockStatus"};

    void Execute() override;
};

}  // namespace wf
