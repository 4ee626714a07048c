#pragma once

#include <map>
#include <memory>

#include "engine/core/clock.h"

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

}  // namespace wf
