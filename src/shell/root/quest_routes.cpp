#include "framework/ui/general_button_commands.h"
#include "guides/dialog/dialog_signals.h"
#include "guides/quests/quest_dialog_context.h"
#include "guides/quests/quest_item.h"
#include "shell/idle/idle_context.h"
#include "shell/root/game_context.h"
#include "world/areas/area_bound_view.h"

// Into a quest item's dialog from exploring, and back.
// clang-format off
namespace wf {

void RouteQuests(Context& root) {
    root.OnChild<IdleContext, QuestItemTappedEvent>()
        .Do<AbortIfViewNotInAreaCommand<IQuestItem>>()
        .Do<SetGeneralButtonsVisibleCommand>(false, false)
        .GotoState<QuestDialogContext>();

    root.OnChild<QuestDialogContext, DialogDoneEvent>()
        .GotoState<IdleContext>();
}

}  // namespace wf
// clang-format on
