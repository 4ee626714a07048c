/*
 * Checks the inventory's count of one quest item against a set amount, and builds a label from the
 * same settings that can also name its object.
 */
#include "guides/quests/quest_item_condition.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "gamedata/save/game_state_model.h"

namespace wf {

WF_COMPONENT(QuestItemCondition);

void QuestItemCondition::Describe(Fields& f) {
    f("amountNeeded", amountNeeded);
    f("item", item);
    f("exactAmount", exactAmount);
}

bool QuestItemCondition::Check() {
    const InventoryModel& inventory = gameStateModelRef->Get()->Inventory;
    const int held = inventory.HasQuestItemAmount(item);
    // With an amount of 2 and 3 held, this passes while the exact comparison fails. An exact
    // amount of 0 asks that none is held.
    if (!exactAmount) return held >= amountNeeded;
    for (const QuestItem each : inventory.QuestItems) Log::Info("Holds quest item {}", ToText(each));
    return held == amountNeeded;
}

std::string QuestItemCondition::Label() const {
    return fmt::format("Needs item : {} ({})", ToText(item), amountNeeded);
}

void QuestItemCondition::SetName() {
    if (Object().Name() != Label()) Object().SetName(Label());
}

}  // namespace wf
