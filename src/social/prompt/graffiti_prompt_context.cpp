/*
 * Turns the prompt's signals into chains of commands. The views only raise signals. The chains
 * here do the checks, open and close the panels and work on the session, and most ways through end
 * in the confirmed or the cancelled signal. The steps of a chain run in the order written, and an
 * abort stops the rest of its chain, the final dispatch included. The processing visual is the
 * state the chains share: while it shows, the ways to cancel are shut.
 */
#include "social/prompt/graffiti_prompt_context.h"

#include "framework/core/context_commands.h"
#include "framework/helpers/wait_commands.h"
#include "framework/ui/ui_commands.h"
#include "gamedata/save/save_commands.h"
#include "gamedata/session/application_signals.h"
#include "guides/dialog/guardian.h"
#include "online/connectivity/connectivity_commands.h"
#include "social/prompt/graffiti_prompt_commands.h"
#include "social/prompt/graffiti_prompt_session_views.h"
#include "social/prompt/graffiti_prompt_signals.h"
#include "social/prompt/graffiti_prompt_ui.h"
#include "social/sharedwalls/shared_wall_commands.h"
#include "social/sharedwalls/shared_wall_lock_commands.h"
#include "social/sharedwalls/shared_wall_signals.h"
#include "tutorial/tutorial_commands.h"
#include "world/entrances/entrance_commands.h"
#include "world/input/touch_signals.h"

// clang-format off
namespace wf {
namespace {

/// Only the join and new panels: the others stay over a chain that goes on.
ICommandBinder CloseJoinAndNew(ICommandBinder chain) {
    // Takes a chain already begun and hands it back, so the caller decides what runs before the
    // panels close and can add further steps after it.
    return chain
        .Do<DestroyUIViewRefCommand<IGraffitiPromptSharedWallJoinUI>>(UIDestroyMode::Popout)
        .Do<DestroyUIViewRefCommand<IGraffitiPromptSharedWallNewUI>>(UIDestroyMode::Popout);
}

}  // namespace

// The holders bound here are filled by the views themselves in Initialize. The destroy and abort
// commands below reach a panel through its holder, or learn from it whether the panel is open.
void GraffitiPromptContext::SetBindings() {
    Context::SetBindings();
    Bind<GraffitiPromptConfirmedEvent>();
    Bind<GraffitiPromptCanceledEvent>();
    Bind<GraffitiPromptNewlyCreatedDoneEvent>();
    Bind<GraffitiPromptRequestConfirmEvent>();
    Bind<GraffitiPromptRequestNewSessionEvent>();
    Bind<GraffitiPromptRequestCreateNewEvent>();
    Bind<GraffitiPromptRequestJoinEvent>();
    Bind<GraffitiPromptCreateNewSessionEvent>();
    Bind<GraffitiPromptJoinEvent>();
    Bind<GraffitiPromptCreateNewSessionCancelledEvent>();
    Bind<GraffitiPromptShareEvent>();
    Bind<GraffitiPromptShareDoneEvent>();
    Bind<GraffitiPromptPoppedInEvent>();
    Bind<Ref<IGraffitiPromptUI>>();
    Bind<Ref<IGraffitiPromptSharedWallWarningUI>>();
    Bind<Ref<IGraffitiPromptSharedWallNewUI>>();
    Bind<Ref<IGraffitiPromptSharedWallJoinUI>>();
    Bind<Ref<IGraffitiPromptSharedWallNewlyCreatedUI>>();
    Bind<Ref<IGraffitiPromptSharedWallShareUI>>();

    // A count that comes back after the player has gone opens nothing.
    On<EnterContextSignal>()
        .Do<UpdateSharedWallUserCountCommand>()
        .Do<AbortIfContextIsRemovedCommand>()
        .Do<InstantiateGraffitiPromptUICommand>()
        .Do<SetUnlockedEntrancesOfCurrentAreaVisibleIfInViewCommand>();

    // Closes whatever is still open, whichever way the prompt ended, so a chain that ends in a way
    // out need not close its own panels. The prompt itself goes last, after the panels beside it.
    On<LeaveContextSignal>()
        .Do<HideAllEntrancesInCurrentAreaCommand>()
        .Do<DestroyUIViewRefCommand<IGraffitiPromptSharedWallJoinUI>>(UIDestroyMode::Popout)
        .Do<DestroyUIViewRefCommand<IGraffitiPromptSharedWallNewUI>>(UIDestroyMode::Popout)
        .Do<DestroyUIViewRefCommand<IGraffitiPromptSharedWallNewlyCreatedUI>>(UIDestroyMode::Popout)
        .Do<DestroyUIViewRefCommand<IGraffitiPromptSharedWallShareUI>>(UIDestroyMode::Popout)
        .Do<DestroyUIViewRefCommand<IGraffitiPromptSharedWallWarningUI>>(UIDestroyMode::Popout)
        .Do<DestroyUIViewRefCommand<IGraffitiPromptUI>>(UIDestroyMode::Popout);

    // Raised when the bubble has finished popping in, which is also when its buttons begin to
    // answer, so the tutorial does not point at a button that is still dead.
    On<GraffitiPromptPoppedInEvent>()
        .Do<ActivateNextUITutorialCommand>();

    // The processing visual comes on first, so that a tap or the back key cannot cancel while the
    // wall is checked and loaded. The wrapping puts the closing of the panels after the load: a
    // chain aborted by a lock leaves them as they are and never confirms.
    CloseJoinAndNew(On<GraffitiPromptRequestConfirmEvent>()
        .Do<SetGraffitiPromptProcessingVisibleCommand>(true)
        .Do<AbortIfSharedWallIsLockedCommand>()
        .Do<LoadTappedSharedWallCommand>())
        .Dispatch<GraffitiPromptConfirmedEvent>();

    // Creates nothing yet: it only pops in the two options, whose buttons raise the create and the
    // join request below.
    On<GraffitiPromptRequestNewSessionEvent>()
        .Do<AbortIfNotLoggedInCommand>()
        .Do<ShowGraffitiPromptNewOptionsCommand>();

    // The warning holds the chain until it is answered, so the panel for a new session opens only
    // once the player agrees to leave the old one. Both commands read the wall from the signal.
    On<GraffitiPromptRequestCreateNewEvent>()
        .Do<ShowGraffitPromptWarningWallUICommand>()
        .Do<InstantiateGraffitiPromptNewSharedWallUICommand>();

    On<GraffitiPromptRequestJoinEvent>()
        .Do<ShowGraffitPromptWarningWallUICommand>()
        .Do<InstantiateGraffitiPromptJoinSharedWallUICommand>();

    // The old session is left before the new one starts, and the save comes after the start so
    // that it holds the new session. The panel opens last, because it shows the code that the
    // start has produced.
    CloseJoinAndNew(On<GraffitiPromptCreateNewSessionEvent>()
        .Do<SetGraffitiPromptProcessingVisibleCommand>(true))
        .Do<DisconnectFromSharedWallIfPossibleCommand>()
        .Do<UpdateSharedWallLockVisualCommand>()
        .Do<StartNewSharedWallCommand>()
        .Do<SaveGameStateCommand>()
        .Do<InstantiateGraffitiPromptNewlyCreatedSharedWallUICommand>();

    // Typing the code of the wall's own session stops before the processing visual, so the prompt
    // stays usable. The code is looked up before the disconnect, so an unknown one does not cost
    // the wall its present session. A join ends as a cancel, not as a confirm: the wall is loaded
    // and saved, but painting does not start.
    On<GraffitiPromptJoinEvent>()
        .Do<AbortIfCurrentlyInThisSharedWallSessionCommand>()
        .Do<SetGraffitiPromptProcessingVisibleCommand>(true)
        .Do<AbortIfSharedWallSessionNotFoundCommand>()
        .Do<DisconnectFromSharedWallIfPossibleCommand>()
        .Do<ConnectToSharedWallCommand>()
        .Do<SetSharedWallSessionCodeCommand>()
        .Do<LoadSharedWallCommand>()
        .Do<SaveGameStateCommand>()
        .Dispatch<GraffitiPromptCanceledEvent>();

    // Cancel in the new or the join panel ends the whole prompt; it does not lead back to the
    // options.
    On<GraffitiPromptCreateNewSessionCancelledEvent>()
        .Dispatch<GraffitiPromptCanceledEvent>();

    On<GraffitiPromptShareEvent>()
        .Do<InstantiateGraffitiPromptShareSharedWallUICommand>();

    // Closes the share sheet alone, so the prompt or the new code's panel that it was opened from
    // is there again.
    On<GraffitiPromptShareDoneEvent>()
        .Do<DestroyUIViewRefCommand<IGraffitiPromptSharedWallShareUI>>(UIDestroyMode::Popout);

    // The root shows the error and closes it; closing it ends the prompt too. It takes the place of the code's
    // panel, which would otherwise stand out around it.
    CloseJoinAndNew(On<SharedWallErrorEvent>());

    On<SharedWallErrorMessageClosedEvent>()
        .Dispatch<GraffitiPromptCanceledEvent>();

    // The back key takes the topmost panel as its own last button does: the share sheet, then a new code's panel,
    // then the prompt. Each chain asks before the one after it closes anything.
    On<ApplicationBackEvent>()
        .Do<AbortIfUIViewRefCommand<IGraffitiPromptSharedWallShareUI>>(CommandCondition::IsAvailable)
        .Do<AbortIfGraffitiPromptProcessingVisibleCommand>()
        .Dispatch<GraffitiPromptCanceledEvent>();

    // The chain above does not ask about the new code's panel. It is held back by the processing
    // visual, which the creation chain turned on before that panel opened.
    On<ApplicationBackEvent>()
        .Do<AbortIfUIViewRefCommand<IGraffitiPromptSharedWallShareUI>>(CommandCondition::IsAvailable)
        .Do<AbortIfUIViewRefCommand<IGraffitiPromptSharedWallNewlyCreatedUI>>(CommandCondition::IsUnavailable)
        .Dispatch<GraffitiPromptNewlyCreatedDoneEvent>();

    // With the sheet open over a new code's panel, the first press stops both chains above and
    // closes the sheet here. The second press finds no sheet, so this chain stops and the one
    // above closes the panel's step.
    On<ApplicationBackEvent>()
        .Do<AbortIfUIViewRefCommand<IGraffitiPromptSharedWallShareUI>>(CommandCondition::IsUnavailable)
        .Dispatch<GraffitiPromptShareDoneEvent>();

    // While a wall loads or a session is being made, a tap must not end the prompt under the
    // running chain. The two chains below keep the same rule.
    On<EmptyTapEvent>()
        .Do<AbortIfGraffitiPromptProcessingVisibleCommand>()
        .Dispatch<GraffitiPromptCanceledEvent>();

    On<GuardianTappedEvent>()
        .Do<AbortIfGraffitiPromptProcessingVisibleCommand>()
        .Dispatch<GraffitiPromptCanceledEvent>();

    // The wait keeps a wall under the tap from opening the prompt again at once.
    On<OutsideUITapEvent>()
        .Do<AbortIfGraffitiPromptProcessingVisibleCommand>()
        .Do<WaitFrameCommand>()
        .Dispatch<GraffitiPromptCanceledEvent>();
}

}  // namespace wf
