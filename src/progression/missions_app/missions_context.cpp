/*
 * Wires the missions screen to its signals. Entering creates the view and then fills it, a claim
 * runs one chain of commands, and leaving pops the view out. The view and the listing commands
 * meet through the Ref bound here, so the view must be instantiated before a command that fills
 * it.
 */
#include "framework/ui/ui_commands.h"
#include "gamedata/save/save_commands.h"
#include "gamedata/session/application_signals.h"
#include "progression/inventory/inventory_commands.h"
#include "progression/missions/mission_commands.h"
#include "progression/missions_app/missions_screen.h"
#include "progression/missions_app/missions_screen_commands.h"
#include "progression/rewards/reward_commands.h"
#include "progression/rewards/stencil_reward_context.h"

// clang-format off
namespace wf {

void MissionsContext::SetBindings() {
    Context::SetBindings();
    Bind<Ref<IMissionsUI>>();
    Bind<MissionClaimButtonClickEvent>();

    On<EnterContextSignal>()
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/MissionsUI", CanvasLayer::Window)
        .Do<ResetHasNewItemCommand>(InventoryItem::Missions)
        .Do<InstantiateAllActiveMissionsCommand>();

    // Order matters: InstantiateNewMissionsCommand picks records still unseen, so it follows the
    // step that adds missions, and the save comes last to include the seen flags set just before
    // it.
    On<MissionClaimButtonClickEvent>()
        .Do<ClaimMissionCommand>()
        .Do<DispatchMissionTriggerCommand>()
        .Do<RemoveCompletedMissionsCommand>()
        .Do<AddNewMissionsIfNeededCommand>()
        .Do<InstantiateNewMissionsCommand>()
        .Do<SaveGameStateCommand>();

    On<LeaveContextSignal>()
        .Do<DestroyUIViewRefCommand<IMissionsUI>>(UIDestroyMode::Popout);

    On<ClaimMissionRewardEvent>()
        .Do<SetLevelRewardStatusToMissionRewardCommand>()
        .GotoState<StencilRewardContext>();

    // Back is passed on as a click on the close button, so both ways out share one path.
    On<ApplicationBackEvent>()
        .Dispatch<MissionsCloseButtonClickEvent>();
}

}  // namespace wf
// clang-format on
