/*
 * Registers on the root the way from exploring to the pause screen and back, the pause screen's
 * login and register answers, and the handling of finished dialogs, rewards and XP. Responses made
 * with OnChild count only while the named state is the one signalling; those made with On are not
 * tied to a state.
 */
#include "framework/ui/ui_commands.h"
#include "gamedata/save/save_commands.h"
#include "gamedata/signals/reward_signals.h"
#include "guides/dialog/dialog_commands.h"
#include "online/connectivity/connectivity_commands.h"
#include "online/forms/register_popup.h"
#include "online/user/user_signals.h"
#include "progression/rewards/reward_commands.h"
#include "progression/xp/xp_commands.h"
#include "shell/idle/idle_context.h"
#include "shell/root/game_context.h"
#include "shell/screens/pause/pause_context.h"
#include "world/hud/pause_button.h"

// Into each feature from the idle state, and back.
// clang-format off
namespace wf {

void RouteFeatures(Context& root) {
    root.On<DialogFinishedEvent>()
        .Do<RecordDialogCompletedAnalyticCommand>();

    root.OnChild<IdleContext, GamePauseButtonClickedEvent>()
        .GotoState<PauseContext>();

    root.OnChild<PauseContext, ContinueButtonClickedEvent>()
        .GotoState<IdleContext>();

    // Without a connection the chain stops before NewUserEvent, so the player simply stays in the
    // pause state.
    root.OnChild<PauseContext, LoginButtonClickedEvent>()
        .Do<AbortIfInternetUnavailableCommand>()
        .Dispatch<NewUserEvent>();

    // Accepting closes the popup before the new user signal goes out; declining below only closes
    // it.
    root.OnChild<PauseContext, PopupRegisterAcceptClickedEvent>()
        .Do<DestroyUIViewRefCommand<IRegisterPopupUIView>>(UIDestroyMode::Popout)
        .Dispatch<NewUserEvent>();

    root.OnChild<PauseContext, PopupRegisterDeclineClickedEvent>()
        .Do<DestroyUIViewRefCommand<IRegisterPopupUIView>>(UIDestroyMode::Popout);

    root.On<UnlockRewardEvent>()
        .Do<UnlockRewardCommand>();

    // The XP is added before the save, so that what is written already includes it.
    root.On<IncreaseXPEvent>()
        .Do<AddXPFromEventCommand>()
        .Do<SaveGameStateCommand>();
}

}  // namespace wf
