/*
 * Opens the map from the inventory and leaves it by closing, by a block or by the hall, and both
 * journeys put the destination into the game state before the scene load.
 */
#include "framework/ui/general_button_commands.h"
#include "graffiti/surface/wall_commands.h"
#include "progression/inventory/inventory_context.h"
#include "shell/idle/idle_context.h"
#include "shell/root/game_context.h"
#include "shell/scenes/load_scene_context.h"
#include "shell/screens/map/map_context.h"
#include "world/areas/area_commands.h"
#include "world/map/map_signals.h"
#include "world/phases/phase_switch_commands.h"

// The city map, and travelling from it to another block or to the hall.
// clang-format off
namespace wf {

void RouteMap(Context& root) {
    root.OnChild<InventoryContext, MapButtonClickedEvent>()
        .Do<SetGeneralButtonsVisibleCommand>(false, false)
        .GotoState<MapContext>();

    root.OnChild<MapContext, MapCloseInputEvent>()
        .GotoState<IdleContext>();

    root.OnChild<MapContext, MapBlockTappedEvent>()
        .GotoState<IdleContext>();

    // The current block ends this chain at its first step, so a tap on it only closes the map
    // through the chain above. For another block, the hall check comes before the new block is
    // set, while the game state still holds the place being left.
    root.OnChild<MapContext, MapBlockTappedEvent>()
        .Do<AbortIfBlockIsCurrentBlockCommand>()
        .Do<SetPhaseToLastVisistedIfCurrentIsHallCommand>()
        .Do<SetGameStateBlockCommand>()
        .Do<SavePaintOfWallsInCurrentAreaCommand>()
        .GotoState<LoadSceneContext>();

    root.OnChild<MapContext, HallButtonClickedEvent>()
        .GotoState<IdleContext>();

    root.OnChild<MapContext, HallButtonClickedEvent>()
        .Do<SetGameStateToHallCommand>()
        .Do<SavePaintOfWallsInCurrentAreaCommand>()
        .GotoState<LoadSceneContext>();
}

}  // namespace wf
