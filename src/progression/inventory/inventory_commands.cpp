/*
 * Answers what the player owns, as a condition and as guards that abort a command chain, and binds
 * the inventory's signals and view holders. The ownership checks read the inventory through the
 * game state ref each time they run, so the ref must hold a state by then.
 */
#include "progression/inventory/inventory_commands.h"

#include "framework/core/context.h"
#include "framework/helpers/condition.h"
#include "gamedata/save/game_state_model.h"
#include "progression/inventory/inventory_signals.h"
#include "progression/inventory/journal_button.h"

namespace wf {
namespace {

/// Holds while the item is owned, or while it is not, as set.
class ItemCondition : public Condition {
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};

    bool hasUnlocked = true;
    InventoryItem item = InventoryItem::Journal;

    void Describe(Fields& f) override {
        f("hasUnlocked", hasUnlocked);
        f("item", item);
    }

    // Comparing the two flags covers both settings: with hasUnlocked false and the item not owned,
    // false == false holds.
    bool Check() override { return gameStateModelRef->Get()->Inventory.HasItem(item) == hasUnlocked; }
};

}  // namespace

WF_COMPONENT(ItemCondition);

void BindInventory(Context& root) {
    root.Bind<InventoryButtonClickedEvent>();
    root.Bind<JournalButtonClickedEvent>();
    root.Bind<DeviceAppButtonClickedEvent>();
    root.Bind<Ref<IInventoryButtonUI>>();
    root.Bind<Ref<IInventoryUI>>();
    root.Bind<Ref<IJournalButtonUI>>();
}

const InventoryModel& InventoryCommand::Inventory() const {
    return gameStateRef->Get()->Inventory;
}

template <class... Args>
const InventoryModel& InventoryCommandWith<Args...>::Inventory() const {
    return gameStateRef->Get()->Inventory;
}

// The template's member is defined in this source file, so each argument list that other sources
// use needs an instantiation here, or linking fails.
template class InventoryCommandWith<InventoryItem>;
template class InventoryCommandWith<InventoryItem, CommandCondition>;

void AbortIfItemIsLockedCommand::Execute(InventoryItem item) {
    if (!Inventory().HasItem(item)) Abort();
}

void AbortIfDeviceIsLockedCommand::Execute() {
    if (!Inventory().HasDevice()) Abort();
}

void AbortIfAppIsLockedCommand::Execute() {
    if (!Inventory().HasItem(*app)) Abort();
}

void AbortIfAppIsUnlockedCommand::Execute() {
    if (Inventory().HasItem(*app)) Abort();
}

void AbortIfNotAppCommand::Execute(InventoryItem item) {
    if (*app != item) Abort();
}

void AbortIfInventoryOpenedCommand::Execute() {
    const auto inventory = inventoryUIRef->Live();
    if (inventory && inventory->IsOpen()) Abort();
}

// Clears only the item's own new flag: after a reset of Missions, HasMissionNews still holds while
// an active mission is unseen or has a reward.
void ResetHasNewItemCommand::Execute(InventoryItem item) {
    gameStateRef->Get()->Inventory.RemoveItemFromNewItems(item);
}

}  // namespace wf
