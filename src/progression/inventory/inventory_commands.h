#pragma once

#include "framework/core/command.h"
#include "framework/helpers/command_condition.h"
#include "gamedata/records/inventory_model.h"

namespace wf {

class IInventoryUI;
struct GameStateModel;

/// The inventory's signals and holder.
void BindInventory(Context& root);

/// The guards over what the player owns. A bound item is the one the chain names; the clicked app is the one that the
/// device's `DeviceAppButtonClickedEvent` carries.
class InventoryCommand : public Command {
protected:
    const InventoryModel& Inventory() const;

private:
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
};

template <class... Args>
class InventoryCommandWith : public CommandWith<Args...> {
protected:
    const InventoryModel& Inventory() const;

private:
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
};

class AbortIfItemIsLockedCommand : public InventoryCommandWith<InventoryItem> {
    void Execute(InventoryItem item) override;
};

class AbortIfDeviceIsLockedCommand : public InventoryCommand {
    void Execute() override;
};

class AbortIfAppIsLockedCommand : public InventoryCommand {
    InjectParameter<InventoryItem> app{this, "app"};

    void Execute() override;
};

class AbortIfAppIsUnlockedCommand : public InventoryCommand {
    InjectParameter<InventoryItem> app{this, "app"};

    void Execute() override;
};

class AbortIfNotAppCommand : public CommandWith<InventoryItem> {
    InjectParameter<InventoryItem> app{this, "app"};

    void Execute(InventoryItem item) override;
};

/// An inventory that is not there is not open.
class AbortIfInventoryOpenedCommand : public Command {
    Inject<Ref<IInventoryUI>> inventoryUIRef{this, "inventoryUIRef"};

    void Execute() override;
};

/// The player has seen the item's screen.
class ResetHasNewItemCommand : public CommandWith<InventoryItem> {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};

    void Execute(InventoryItem item) override;
};

}  // namespace wf
