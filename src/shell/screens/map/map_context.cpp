/*
 * Opens the map window on entry and pops it out on leaving. The back key is turned into
 * MapCloseInputEvent, the signal for closing the map, so the state is left the same way for both.
 */
#include "shell/screens/map/map_context.h"

#include "analytics/analytics_commands.h"
#include "framework/ui/ui_commands.h"
#include "gamedata/session/application_signals.h"
#include "progression/inventory/inventory_commands.h"
#include "world/map/map_signals.h"
#include "world/map/map_ui.h"

// clang-format off
namespace wf {

void MapContext::SetBindings() {
    Context::SetBindings();
    // Bound before any chain can create the window, which dispatches these signals.
    Bind<MapCloseInputEvent>();
    Bind<MapBlockTappedEvent>();
    Bind<HallButtonClickedEvent>();
    Bind<Ref<IMapUI>>();

    On<EnterContextSignal>()
        .Do<RecordAnalyticsCommand>("Screen:Map:Opened")
        .Do<ResetHasNewItemCommand>(InventoryItem::Map)
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/MapUI", CanvasLayer::Window);

    On<LeaveContextSignal>()
        .Do<DestroyUIViewRefCommand<IMapUI>>(UIDestroyMode::Popout);

    On<ApplicationBackEvent>()
        .Dispatch<MapCloseInputEvent>();
}

}  // namespace wf
