#include "framework/core/context_commands.h"
#include "framework/ui/ui_commands.h"
#include "graffiti/graffiti_context.h"
#include "graffiti/mode/graffiti_signals.h"
#include "graffiti/surface/wall_commands.h"
#include "online/connectivity/connectivity_commands.h"
#include "online/forms/register_popup.h"
#include "online/user/user_signals.h"
#include "shell/idle/idle_context.h"
#include "shell/root/game_context.h"
#include "shell/scenes/load_scene_context.h"
#include "social/prompt/graffiti_prompt_context.h"
#include "social/prompt/graffiti_prompt_signals.h"
#include "social/sharedwalls/shared_wall_commands.h"
#include "social/sharedwalls/shared_wall_lock_commands.h"
#include "social/sharedwalls/shared_wall_signals.h"
#include "social/sharedwalls/shared_wall_views.h"
#include "world/phases/phase_switch_commands.h"

// Walls that several players paint in turn: the lock around a visit of graffiti mode, the errors, the newly created
// session's panel and the notice that leads to the hall. The lock that a crash left behind is lifted after each scene
// load.
// clang-format off
namespace wf {

void RouteSharedWalls(Context& root) {
    root.OnChild<GraffitiContext, EnterContextSignal>()
        .Do<LockSharedWallCommandIfPossible>(true)
        .Do<SaveGameStateIfSharedWallCommand>();

    // The paint of a failed store stays on the device and the lock stays held, so that the next scene load stores it
    // and lets go; the player is back in the street meanwhile.
    root.OnChild<GraffitiContext, GraffitiCanceledEvent>()
        .Do<SaveSharedWallCommand>()
        .Do<LockSharedWallCommandIfPossible>(false)
        .Do<SaveGameStateIfSharedWallCommand>()
        .GotoState<IdleContext>()
        .OnAbort<GotoStateCommand<IdleContext>>();

    root.OnChild<GraffitiPromptContext, GraffitiPromptNewlyCreatedDoneEvent>()
        .GotoState<IdleContext>();

    root.OnChild<GraffitiPromptContext, GraffitiPromptRequestNewSessionEvent>()
        .Do<AbortIfLoggedInCommand>()
        .Do<InstantiateViewToCanvasLayerCommand>("Views/UI/RegisterPopupUI", CanvasLayer::Overlay)
        .Do<SetRegisterPopupReasonCommand>(RegisterPopupReason::sharedwall);

    root.OnChild<GraffitiPromptContext, PopupRegisterAcceptClickedEvent>()
        .Do<DestroyUIViewRefCommand<IRegisterPopupUIView>>(UIDestroyMode::Popout)
        .Dispatch<NewUserEvent>();

    root.OnChild<GraffitiPromptContext, PopupRegisterDeclineClickedEvent>()
        .Do<DestroyUIViewRefCommand<IRegisterPopupUIView>>(UIDestroyMode::Popout);

    // It is answered only while the prompt is open, so it closes with it.
    root.OnChild<GraffitiPromptContext, LeaveContextSignal>()
        .Do<DestroyUIViewRefCommand<IRegisterPopupUIView>>(UIDestroyMode::Popout);

    root.OnChild<IdleContext, SharedWallErrorEvent>()
        .Do<InstatiateSharedWallErrorCommand>();

    root.OnChild<GraffitiContext, SharedWallErrorEvent>()
        .Do<InstatiateSharedWallErrorCommand>();

    root.OnChild<GraffitiPromptContext, SharedWallErrorEvent>()
        .Do<InstatiateSharedWallErrorCommand>();

    root.On<SharedWallErrorMessageClosedEvent>()
        .Do<DestroyUIViewRefCommand<ISharedWallErrorWallUI>>(UIDestroyMode::Popout);

    // The notice is shown in the street alone. Its way to the hall saves the walls' paint, as every way out of a block
    // does.
    root.OnChild<IdleContext, SharedWallNotificationGoToEvent>()
        .Do<DestroyUIViewRefCommand<ISharedWallNotification>>(UIDestroyMode::Popout)
        .Do<SetGameStateToHallCommand>()
        .Do<SavePaintOfWallsInCurrentAreaCommand>()
        .GotoState<LoadSceneContext>();
}

}  // namespace wf
// clang-format on
