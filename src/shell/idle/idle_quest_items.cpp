#include "framework/helpers/wait_commands.h"
#include "guides/quests/quest_commands.h"
#include "guides/quests/quest_item.h"
#include "shell/idle/idle_context.h"
#include "world/areas/area_bound_view.h"

// Quest items not yet found are shown, found ones hidden, and one of this area draws the eye.
// clang-format off
namespace wf {

void IdleContext::BindQuestItems() {
    // At the end of the frame, so that every item that came into view with it has spawned.
    On<QuestItemEnteredViewEvent>()
        .Do<AbortIfViewNotInAreaCommand<IQuestItem>>()
        .Do<WaitFrameCommand>()
        .Do<GrabAttentionQuestItemInAreaCommand>();
}

}  // namespace wf
// clang-format on
