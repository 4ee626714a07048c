#include "progression/inventory/inventory_commands.h"
#include "progression/inventory/inventory_context.h"
#include "progression/inventory/inventory_signals.h"
#include "progression/missions_app/missions_screen.h"
#include "shell/idle/idle_context.h"
#include "shell/root/game_context.h"

// Into the missions app from the device's menu, and back to the street.
// clang-format off
namespace wf {

void RouteMissionsApp(Context& root) {
    root.OnChild<InventoryContext, DeviceAppButtonClickedEvent>()
        .Do<AbortIfAppIsLockedCommand>()
        .Do<AbortIfNotAppCommand>(InventoryItem::Missions)
        .GotoState<MissionsContext>();

    root.OnChild<MissionsContext, MissionsCloseButtonClickEvent>()
        .GotoState<IdleContext>();
}

}  // namespace wf
// clang-format on
