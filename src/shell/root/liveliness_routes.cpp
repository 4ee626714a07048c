#include "journal/pages/page.h"
#include "journal/triggers/page_triggers.h"
#include "shell/root/game_context.h"
#include "world/actors/trigger_commands.h"

// What a collected page changes in the city: its page triggers reach the actors.
// clang-format off
namespace wf {

void RouteLiveliness(Context& root) {
    root.On<PageCollectedEvent>()
        .Do<DispatchPageTriggerCommand>();

    root.On<TriggerPageEvent>()
        .Do<DispatchTriggerEventCommand>();
}

}  // namespace wf
// clang-format on
