#include "guides/wisdoms/wisdom.h"
#include "guides/wisdoms/wisdom_commands.h"
#include "shell/idle/idle_context.h"
#include "world/areas/area_bound_view.h"

// clang-format off
namespace wf {

// The first sight of a pigeon starts the meeting by itself; once it has been met, a sight only makes it coo.
void IdleContext::BindWisdoms() {
    On<WisdomEnteredViewEvent>()
        .Do<AbortIfSeenWisdomCommand>()
        .Do<AbortIfViewNotInAreaCommand<IWisdom>>()
        .Do<ForceWisdomMeetingCommand>();

    On<WisdomEnteredViewEvent>()
        .Do<AbortIfNotSeenWisdomCommand>()
        .Do<AbortIfViewNotInAreaCommand<IWisdom>>()
        .Do<GrabAttentionCurrentAreaWisdomsCommand>();
}

}  // namespace wf
// clang-format on
