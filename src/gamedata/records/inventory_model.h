#pragma once

#include <vector>

#include "engine/core/enum.h"
#include "engine/core/event.h"

namespace wf {

class Fields;

WF_ENUM(InventoryItem, Journal, Map, Smartphone, Missions, Messaging);
WF_ENUM(QuestItem, Community_Poster, Community_Key_Part_1, Community_Key_Part_2, Community_Key_Part_3,
        Community_Key_Part_4, Community_Key_Part_5, None);

/// Reached by `Global`. Analytics listens here, since it lies above the game's data.
struct InventoryEvents {
    Event<InventoryItem> ItemUnlocked;
};

struct InventoryModel {
    std::vector<InventoryItem> Items;
    std::vector<InventoryItem> NewItems;  ///< Owned, and not opened yet.
    std::vector<QuestItem> QuestItems;    ///< Every copy counts.

    bool HasAnyItem() const { return !Items.empty(); }
    bool HasDevice() const;
    bool HasItem(InventoryItem item) const;
    bool HasNewItem(InventoryItem item) const;
    /// Only the first call for an item announces it and marks it new; messaging is never marked.
    void UnlockItem(InventoryItem item);
    void UnlockAllItems();
    void RemoveItemFromNewItems(InventoryItem item);

    void AddQuestItem(QuestItem item) { QuestItems.push_back(item); }
    bool HasQuestItem(QuestItem item) const { return HasQuestItemAmount(item) > 0; }
    int HasQuestItemAmount(QuestItem item) const;

    void Describe(Fields& f);
};

}  // namespace wf
