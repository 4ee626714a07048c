#pragma once

#include <map>
#include <memory>

#include "engine/core/clock.h"
#include "framework/core/command.h"
#include "framework/core/inject.h"

namespace wf {

struct GameStateModel;

/// What the messaging rules know beyond the save. It lasts for the run; senders are indices.
class MessagingStatus {
public:
    std::map<int, int> DrawingsSinceLastMessageFrom;
    std::shared_ptr<GameStateModel> GameState;

    /// Whole seconds since the player last answered that sender in this run; the largest int if they have not.
    int GetSecondsSinceLastInteraction(int sender) const;
    void UpdateLastInteractionDateForSender(int sender) { lastInteractions[sender] = Clock::LocalNow(); }

private:
    std::map<int, DateTime> lastInteractions;
};

/// One more visit to graffiti mode for every sender that counts them.
class IncreaseMessagingStatusDrawingsCommand : public Command {
    Inject<MessagingStatus> status{this, "status"};

    void Execute() override {
        for (auto& [sender, drawings] : status->DrawingsSinceLastMessageFrom) ++drawings;
    }
};

}  // namespace wf
