#include "framework/ui/ui_commands.h"
#include "online/connectivity/connectivity_commands.h"
#include "online/forms/register_popup.h"
#include "online/user/user_signals.h"
#include "shell/idle/idle_context.h"
#include "shell/root/game_context.h"
#include "shell/screens/pause/pause_context.h"
#include "world/hud/pause_button.h"

// Into the pause menu from exploring, and back; and from its account button to the login.
// clang-format off
namespace wf {

void RoutePause(Context& root) {
    root.OnChild<IdleContext, GamePauseButtonClickedEvent>()
        .GotoState<PauseContext>();

    root.OnChild<PauseContext, ContinueButtonClickedEvent>()
        .GotoState<IdleContext>();

    root.OnChild<PauseContext, LoginButtonClickedEvent>()
        .Do<AbortIfInternetUnavailableCommand>()
        .Dispatch<NewUserEvent>();

    root.OnChild<PauseContext, PopupRegisterAcceptClickedEvent>()
        .Do<DestroyUIViewRefCommand<IRegisterPopupUIView>>(UIDestroyMode::Popout)
        .Dispatch<NewUserEvent>();

    root.OnChild<PauseContext, PopupRegisterDeclineClickedEvent>()
        .Do<DestroyUIViewRefCommand<IRegisterPopupUIView>>(UIDestroyMode::Popout);
}

}  // namespace wf
// clang-format on
