/*
 * Runs the reward popup as a state of its own: entering shows the view, records the reward and
 * saves, and each way of closing ends in `StencilRewardDoneEvent`, which removes the state.
 */
#include "progression/rewards/stencil_reward_context.h"

#include "framework/ui/ui_commands.h"
#include "gamedata/save/save_commands.h"
#include "gamedata/session/application_signals.h"
#include "progression/rewards/reward_commands.h"
#include "progression/rewards/stencil_reward_signals.h"
#include "progression/rewards/stencil_reward_ui.h"
#include "world/input/touch_signals.h"

// clang-format off
namespace wf {

void StencilRewardContext::SetBindings() {
    Context::SetBindings();
    Bind<StencilRewardSkipEvent>();
    Bind<StencilRewardDoneEvent>();
    Bind<Ref<IStencilRewardUI>>();

    // The unlock has to come before the save, or the saved game would lack the reward.
    On<EnterContextSignal>()
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/StencilRewardUI", CanvasLayer::Window)
        .Do<UnlockRewardCommand>()
        .Do<SaveGameStateCommand>();

    On<LeaveContextSignal>()
        .Do<DestroyUIViewRefCommand<IStencilRewardUI>>(UIDestroyMode::Popout);

    // Unlike a tap, the back key closes no view here; the pop-out is left to the leave commands.
    On<ApplicationBackEvent>()
        .Do<AbortIfStencilRewardIsPoppingInCommand>()
        .Dispatch<StencilRewardDoneEvent>();

    On<UITouchUpEvent>()
        .Do<AbortIfStencilRewardIsPoppingInCommand>()
        .Do<DestroyUIViewRefCommand<IStencilRewardUI>>(UIDestroyMode::Popout)
        .Dispatch<StencilRewardDoneEvent>();

    On<StencilRewardSkipEvent>()
        .Do<DestroyUIViewRefCommand<IStencilRewardUI>>(UIDestroyMode::Instant)
        .Dispatch<StencilRewardDoneEvent>();

    On<StencilRewardDoneEvent>()
        .Remove();
}

}  // namespace wf
