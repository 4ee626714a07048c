/*
 * Keeps which items the player owns, which of them are still marked new, and the quest items held.
 * Unlocking goes through UnlockItem, which fills both item lists and raises the event;
 * UnlockAllItems only repeats it. The queries search the lists from front to back.
 */
#include "gamedata/records/inventory_model.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/core/global.h"

namespace wf {

using enum InventoryItem;

void InventoryModel::Describe(Fields& f) {
    f("Items", Items);
    f("NewItems", NewItems);
    f("QuestItems", QuestItems);
}

bool InventoryModel::HasDevice() const {
    return HasItem(Messaging) || HasItem(Missions) || HasItem(Smartphone);
}

bool InventoryModel::HasItem(InventoryItem item) const {
    return std::ranges::count(Items, item) > 0;
}

bool InventoryModel::HasNewItem(InventoryItem item) const {
    return std::ranges::count(NewItems, item) > 0;
}

void InventoryModel::UnlockItem(InventoryItem item) {
    if (HasItem(item)) return;
    Items.push_back(item);
    // Listeners already find the item owned but not yet marked new, because the mark follows the
    // event.
    Global<InventoryEvents>().ItemUnlocked.Invoke(item);
    if (item != Messaging) NewItems.push_back(item);
}

void InventoryModel::UnlockAllItems() {
    for (const InventoryItem item : {Journal, Map, Smartphone, Missions, Messaging}) UnlockItem(item);
}

void InventoryModel::RemoveItemFromNewItems(InventoryItem item) {
    std::erase(NewItems, item);
}

int InventoryModel::HasQuestItemAmount(QuestItem item) const {
    return static_cast<int>(std::ranges::count(QuestItems, item));
}

}  // namespace wf
