/*
 * Drives the device button and its menu of apps from the game state. Small predicates decide
 * whether an app can be opened and whether it has news, and the commands push those answers into
 * the live view. The answers are worked out anew on each run and not kept, so a later change of
 * state shows only when the command runs again.
 */
#include "progression/inventory/device_commands.h"

#include <algorithm>

#include "framework/core/context.h"
#include "gamedata/records/like_status.h"
#include "gamedata/records/photo_models.h"
#include "gamedata/save/game_state_model.h"
#include "progression/inventory/device_button.h"
#include "progression/inventory/inventory_hud_commands.h"
#include "progression/inventory/journal_button.h"

namespace wf {

void BindDevice(Context& root) {
    root.Bind<DeviceButtonClickedEvent>();
    root.Bind<Ref<IDeviceButtonUI>>();
}

// Journal and Map are refused even when owned, so for them this is always false; another item,
// such as Missions, is openable as soon as it is owned.
bool AppIsOpenable(const InventoryModel& inventory, InventoryItem app) {
    return app != InventoryItem::Journal && app != InventoryItem::Map && inventory.HasItem(app);
}

bool HasMessagingNews(const GameStateModel& gameState) {
    const InventoryModel& inventory = gameState.Inventory;
    if (!inventory.HasItem(InventoryItem::Messaging)) return false;
    if (inventory.HasNewItem(InventoryItem::Messaging)) return true;
    return std::ranges::any_of(gameState.MessageLogs, [](const auto& log) { return log && log->HasReplyAction(); });
}

bool HasPhoneNews(const GameStateModel& gameState, const LikeStatus& likeStatus) {
    const InventoryModel& inventory = gameState.Inventory;
    if (!inventory.HasItem(InventoryItem::Smartphone)) return false;
    return inventory.HasNewItem(InventoryItem::Smartphone) || PhotoHuntsHaveNews(gameState.PhotoHunts) ||
           likeStatus.NewLikes != 0;
}

void ToggleDeviceAppsCommand::Execute() {
    const auto device = deviceButtonUIRef->Live();
    if (!device) return;
    if (device->SubMenuVisible()) {
        device->HideSubMenu();
        return;
    }
    device->ShowSubMenu();
    // Only the opening branch touches the journal; closing the device's menu leaves it as it is.
    if (const auto journal = journalButtonUIRef->Live()) journal->HideSubMenu();
}

void SetDeviceAppsAvailableCommand::Execute() {
    const auto device = deviceButtonUIRef->Live();
    const auto gameState = gameStateRef->Get();
    if (!device || !gameState) return;
    for (InventoryItem app : {InventoryItem::Journal, InventoryItem::Map, InventoryItem::Smartphone,
                              InventoryItem::Missions, InventoryItem::Messaging})
        device->SetAppAvailable(app, AppIsOpenable(gameState->Inventory, app));
}

void SetDeviceNewLikesIndicatorVisibleCommand::Execute() {
    const auto device = deviceButtonUIRef->Live();
    const auto gameState = gameStateRef->Get();
    if (!device || !gameState) return;
    const bool missions = HasMissionNews(*gameState);
    const bool messaging = HasMessagingNews(*gameState);
    const bool phone = HasPhoneNews(*gameState, *likeStatus);
    // The badge is built from the same three results as the marks, so they cannot disagree:
    // messaging news alone lights the badge and one mark.
    device->SetNewIndicatorVisible(missions || messaging || phone, true);
    device->SetAppNewIndicatorVisible(InventoryItem::Missions, missions);
    device->SetAppNewIndicatorVisible(InventoryItem::Messaging, messaging);
    device->SetAppNewIndicatorVisible(InventoryItem::Smartphone, phone);
}

void SetAppLockedPopupReasonCommand::Execute() {
    if (const auto popup = popupRef->Live()) popup->SetLockedReason(*app);
}

void AbortIfAppIsOpenableOrLockedCommand::Execute() {
    const InventoryModel& inventory = gameStateRef->Get()->Inventory;
    // An owned Map has HasItem true and AppIsOpenable false, so the chain goes on; an owned
    // Missions or an unowned Map aborts it.
    if (!inventory.HasItem(*app) || AppIsOpenable(inventory, *app)) Abort();
}

}  // namespace wf
