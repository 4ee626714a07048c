/*
 * Answers focus changes and quitting with saves, play time, analytics and, after a long enough
 * absence, a sync. One focus signal carries both directions, so a chain picks its own with an
 * abort as its first step. The work is split over several chains because an abort ends only the
 * chain it stands in.
 */
#include "analytics/analytics_commands.h"
#include "gamedata/save/save_commands.h"
#include "gamedata/session/application_commands.h"
#include "gamedata/session/application_signals.h"
#include "graffiti/surface/wall_commands.h"
#include "online/connectivity/connectivity_commands.h"
#include "online/sync/sync_commands.h"
#include "online/sync/sync_game_save_context.h"
#include "shell/idle/idle_context.h"
#include "shell/root/game_context.h"

// Leaving the game and coming back.
// clang-format off
namespace wf {

void RouteLifecycle(Context& root) {
    root.On<ApplicationFocusEvent>()
        .Do<AbortIfApplicationUnfocusCommand>()
        .Do<InitializeSocialSdkCommand>();

    // The abort on focus leaves this chain to the loss of it: true stops here, false goes on to
    // store the time.
    root.On<ApplicationFocusEvent>()
        .Do<AbortIfApplicationFocusCommand>()
        .Do<SaveApplicationPauseTimeCommand>();

    // Play time is saved before the login check, so it is kept for a player who is not logged in;
    // only the analytics are skipped.
    root.On<ApplicationFocusEvent>()
        .Do<AbortIfApplicationFocusCommand>()
        .Do<SaveTimePlayedToGameStateCommand>()
        .Do<AbortIfNotLoggedInCommand>()
        .Do<SendAnalyticsForEndGameCommand>();

    root.On<ApplicationFocusEvent>()
        .Do<AbortIfApplicationUnfocusCommand>()
        .Do<SetApplicationStartGameplayTimeCommand>()
        .Do<AbortIfNotLoggedInCommand>()
        .Do<SendAnalyticsForStartGameCommand>();

    // No abort here: it runs on both gaining and losing focus.
    root.On<ApplicationFocusEvent>()
        .Do<StartStopAllAnalyticSessionsCommand>();

    // A window can be closed in the middle of painting: what is on the walls goes to their files first.
    root.On<ApplicationQuitEvent>()
        .Do<SavePaintOfDirtyWallsCommand>();

    root.On<ApplicationQuitEvent>()
        .Do<SaveTimePlayedToGameStateCommand>()
        .Do<AbortIfNotLoggedInCommand>()
        .Do<SendAnalyticsForEndGameCommand>();

    // Only exploring saves the game state on losing focus; other states do not pass this chain.
    root.OnChild<IdleContext, ApplicationFocusEvent>()
        .Do<AbortIfApplicationFocusCommand>()
        .Do<SaveGameStateCommand>();

    // With the limit of 10, an absence of 4 stays in exploring, while one of 60 goes on to the
    // sync, provided none of the earlier checks has ended the chain.
    root.OnChild<IdleContext, ApplicationFocusEvent>()
        .Do<AbortIfApplicationUnfocusCommand>()
        .Do<AbortIfSaveFailedCommand>(false)
        .Do<AbortIfInternetUnavailableCommand>()
        .Do<AbortIfSyncTimeoutActiveCommand>()
        .Do<AbortIfShortUnfocusCommand>(10.f)
        .GotoState<SyncGameSaveContext>();
}

}  // namespace wf
