/*
 * Tells how long ago a sender was last answered by subtracting its recorded time from the same
 * local clock.
 */
#include "gamedata/libraries/messaging_status.h"

#include <limits>

namespace wf {

int MessagingStatus::GetSecondsSinceLastInteraction(int sender) const {
    const auto last = lastInteractions.find(sender);
    if (last == lastInteractions.end()) return std::numeric_limits<int>::max();
    return static_cast<int>(duration_cast<std::chrono::seconds>(Clock::LocalNow() - last->second).count());
}

}  // namespace wf
