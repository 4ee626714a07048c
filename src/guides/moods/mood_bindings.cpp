/*
 * Binds on the root the two signals a mood check-in can end in: confirmed, or unavailable.
 */
#include "guides/moods/mood_bindings.h"

#include "framework/core/context.h"
#include "guides/moods/mood_signals.h"

namespace wf {

void BindMoods(Context& root) {
    root.Bind<PlayerMoodCheckInDoneEvent>();
    root.Bind<PlayerMoodCheckInUnavailableEvent>();
}

}  // namespace wf
