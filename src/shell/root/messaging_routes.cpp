/*
 * Leads into the messaging app from the street or from the open inventory, and closing the app
 * ends in idle whichever way was taken.
 */
#include "framework/ui/general_button_commands.h"
#include "progression/inventory/inventory_commands.h"
#include "progression/inventory/inventory_context.h"
#include "progression/inventory/inventory_hud_commands.h"
#include "progression/inventory/inventory_signals.h"
#include "shell/idle/idle_context.h"
#include "shell/root/game_context.h"
#include "social/messaging/messaging_context.h"
#include "social/messaging/messaging_signals.h"

// Into the messaging app from the widget or the device's menu, and back to the street.
// clang-format off
namespace wf {

void RouteMessaging(Context& root) {
    root.OnChild<IdleContext, MessagingWidgetClickEvent>()
        .GotoState<MessagingContext>();

    root.OnChild<InventoryContext, MessagingWidgetClickEvent>()
        .Do<SetGeneralButtonsEnabledCommand>(true)
        .Do<SetInventoryButtonOpenedCommand>(false)
        .GotoState<MessagingContext>();

    // The device's app buttons share one event, so the item check picks the chain: a tap on
    // Missions ends here at the second check and is taken up by the missions app's own chain.
    root.OnChild<InventoryContext, DeviceAppButtonClickedEvent>()
        .Do<AbortIfAppIsLockedCommand>()
        .Do<AbortIfNotAppCommand>(InventoryItem::Messaging)
        .GotoState<MessagingContext>();

    root.OnChild<MessagingContext, MessagingCloseButtonClickEvent>()
        .GotoState<IdleContext>();
}

}  // namespace wf
// clang-format on
