/*
 * Binds on the root the shared list of quest items and the signals for an item tapped or come into
 * view.
 */
#include "guides/quests/quest_bindings.h"

#include "framework/core/context.h"
#include "guides/quests/quest_item.h"

namespace wf {

void BindQuests(Context& root) {
    root.Bind<Refs<IQuestItem>>();
    root.Bind<QuestItemTappedEvent>();
    root.Bind<QuestItemEnteredViewEvent>();
}

}  // namespace wf
