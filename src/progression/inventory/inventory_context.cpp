/*
 * Wires the opened inventory as chains of commands set off by signals. Entering builds the
 * journal, map and device buttons that the player has earned, then sets the badges and shows the
 * XP bar. Clicks open the journal, toggle the device's menu or explain a locked app, and leaving
 * takes down the popup and the inventory and hides the bar. An abort ends only its own chain,
 * which is why each alternative has a chain to itself.
 */
#include "progression/inventory/inventory_context.h"

#include "analytics/analytics_commands.h"
#include "framework/ui/ui_commands.h"
#include "gamedata/session/application_signals.h"
#include "progression/inventory/device_button.h"
#include "progression/inventory/device_commands.h"
#include "progression/inventory/inventory_commands.h"
#include "progression/inventory/inventory_hud_commands.h"
#include "progression/inventory/inventory_signals.h"
#include "progression/xp/xp_bar.h"
#include "progression/xp/xp_bar_commands.h"
#include "world/map/map_commands.h"

// The item buttons are made before their badges are set.
// clang-format off
namespace wf {

void InventoryContext::SetBindings() {
    Context::SetBindings();
    Bind<Ref<IAppLockedPopupUI>>();
    Bind<PopupAppLockedOkClickedEvent>();

    // The back key closes the app-locked popup first, as its OK does, and then the backpack.
    On<ApplicationBackEvent>()
        .Do<AbortIfUIViewRefCommand<IAppLockedPopupUI>>(CommandCondition::IsAvailable)
        .Dispatch<InventoryButtonClickedEvent>();

    // The two back chains test opposite states of the popup, so one press takes one path: with the
    // popup there it is closed, without it the backpack's click is sent.
    On<ApplicationBackEvent>()
        .Do<AbortIfUIViewRefCommand<IAppLockedPopupUI>>(CommandCondition::IsUnavailable)
        .Dispatch<PopupAppLockedOkClickedEvent>();

    On<EnterContextSignal>()
        .Do<RecordAnalyticsCommand>("Screen:Inventory:Opened")
        .Do<SetInventoryNewIndicatorVisibleCommand>(false, true);

    On<EnterContextSignal>()
        .Do<AbortIfItemIsLockedCommand>(InventoryItem::Journal)
        .Do<InstantiateInventoryItemCommand>("Views/UI/JournalButtonUI");

    On<EnterContextSignal>()
        .Do<AbortIfItemIsLockedCommand>(InventoryItem::Map)
        .Do<InstantiateInventoryItemCommand>("Views/UI/MapButtonUI");

    On<EnterContextSignal>()
        .Do<AbortIfDeviceIsLockedCommand>()
        .Do<InstantiateInventoryItemCommand>("Views/UI/DeviceButtonUI");

    // This chain and the next abort on opposite answers, so just one of them sets the map's mark:
    // off with no new block, on with one.
    On<EnterContextSignal>()
        .Do<AbortIfNewBlockAvailableCommand>(CommandCondition::IsTrue)
        .Do<SetMapNewBlockIndicatorVisibleCommand>(false, true);

    On<EnterContextSignal>()
        .Do<AbortIfNewBlockAvailableCommand>(CommandCondition::IsFalse)
        .Do<SetMapNewBlockIndicatorVisibleCommand>(true, true);

    On<EnterContextSignal>()
        .Do<SetDeviceAppsAvailableCommand>()
        .Do<SetDeviceNewLikesIndicatorVisibleCommand>();

    On<EnterContextSignal>()
        .Do<SetJournalNewIndicatorVisibleCommand>();

    On<EnterContextSignal>()
        .Do<SetXPBarNotifyLevelUpVisibleIfRequiredCommand>()
        .Do<ShowLevelUpRewardsReminderCommand>()
        .Dispatch<ShowXPBarEvent>();

    On<JournalButtonClickedEvent>()
        .Do<ToggleJournalButtonsCommand>();

    On<DeviceButtonClickedEvent>()
        .Do<ToggleDeviceAppsCommand>();

    // The popup must be built before its reason is set, since the reason goes to the live popup
    // and is dropped when there is none. This chain serves items that are not owned and the next
    // one owned items that open nothing, so no tap passes the guards of both.
    On<DeviceAppButtonClickedEvent>()
        .Do<AbortIfAppIsUnlockedCommand>()
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/AppLockedPopupUI", CanvasLayer::Overlay)
        .Do<SetAppLockedPopupReasonCommand>();

    // An app that is owned but whose screen is still to come explains itself in the same way.
    On<DeviceAppButtonClickedEvent>()
        .Do<AbortIfAppIsOpenableOrLockedCommand>()
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/AppLockedPopupUI", CanvasLayer::Overlay)
        .Do<SetAppLockedPopupReasonCommand>();

    On<PopupAppLockedOkClickedEvent>()
        .Do<DestroyUIViewRefCommand<IAppLockedPopupUI>>(UIDestroyMode::Popout);

    On<LeaveContextSignal>()
        .Do<DestroyUIViewRefCommand<IAppLockedPopupUI>>(UIDestroyMode::Popout);

    On<LeaveContextSignal>()
        .Do<DestroyUIViewRefCommand<IInventoryUI>>(UIDestroyMode::Popout);

    On<LeaveContextSignal>()
        .Dispatch<HideXPBarEvent>();
}

}  // namespace wf
// clang-format on
