/*
 * Sets up the root state in two passes over the same context: first the signals, view references
 * and services that the features share, then the responses that lead from one state to another.
 * Child states only raise signals, and the routes registered here decide where those lead, so
 * features need not know one another. A tapped pigeon, for example, is signalled from IdleContext,
 * and RouteExercise answers by going to ExerciseContext and, on ExerciseDoneEvent, back again.
 */
#include "shell/root/game_context.h"

#include "analytics/analytic_sessions.h"
#include "framework/ui/canvas_ui.h"
#include "framework/ui/general_button.h"
#include "gamedata/gamedata_bindings.h"
#include "gamedata/session/application_signals.h"
#include "graffiti/graffiti_bindings.h"
#include "guides/dialog/dialog_bindings.h"
#include "guides/moods/mood_bindings.h"
#include "guides/quests/quest_bindings.h"
#include "guides/wisdoms/wisdom_bindings.h"
#include "journal/book/journal_book_bindings.h"
#include "journal/journal_bindings.h"
#include "journal/writing/writing_bindings.h"
#include "online/account/user_context.h"
#include "online/branding/branded_content.h"
#include "online/connectivity/connectivity_bindings.h"
#include "online/profile/profile_picture_commands.h"
#include "online/sync/sync_game_save_context.h"
#include "phone/frames/photo_frames_bindings.h"
#include "phone/photohunts/photo_hunts_bindings.h"
#include "phone/photos/photo_feed_bindings.h"
#include "progression/inventory/device_commands.h"
#include "progression/inventory/inventory_commands.h"
#include "progression/level_rewards/level_reward_commands.h"
#include "progression/missions/mission_commands.h"
#include "progression/my_progress/my_progress_commands.h"
#include "progression/rewards/reward_bindings.h"
#include "progression/titles/title_commands.h"
#include "progression/xp/xp_commands.h"
#include "shell/root/storage_popups.h"
#include "shell/root/unreadable_save_popup.h"
#include "shell/screens/file_expansion/file_expansion_context.h"
#include "shell/screens/title/title_screen_signals.h"
#include "social/messaging/messaging_bindings.h"
#include "social/notifications/notification_service.h"
#include "social/sharedwalls/shared_walls_bindings.h"
#include "tutorial/tutorial.h"
#include "world/ambient/atmosphere_bindings.h"
#include "world/areas/area_bindings.h"
#include "world/camera/camera_bindings.h"
#include "world/exploring_bindings.h"
#include "world/focus/focus_bindings.h"
#include "world/hud/pause_button.h"
#include "world/input/touch_bindings.h"
#include "world/map/map_commands.h"
#include "world/phases/phase_bindings.h"

namespace wf {
namespace {

// The component through which the engine side starts the tree, with GameContext as its root.
class GameRoot : public ContextRoot<GameContext> {};

}  // namespace

WF_COMPONENT(GameRoot);

void GameContext::SetBindings() {
    Context::SetBindings();
    // ApplicationView injects these four signals and dispatches them; RouteLifecycle answers focus
    // and quit. They are bound at the root because they belong to the whole run and not to one
    // screen.
    Bind<ApplicationPauseEvent>();
    Bind<ApplicationQuitEvent>();
    Bind<ApplicationFocusEvent>();
    Bind<ApplicationBackEvent>();
    Bind<ExitTitleScreenEvent>();
    // References through which commands reach views that come and go. The general buttons take a
    // Refs where the canvas and the popups take a Ref. Each popup has its own interface and so its
    // own reference, which lets one be shown or closed without touching another.
    Bind<Ref<ICanvasUI>>();
    Bind<Refs<IGeneralButtonUI>>();
    Bind<Ref<IUnreadableSavePopupUI>>();
    Bind<Ref<IStorageTroublePopupUI>>();
    Bind<Ref<IUnreadableWallPopupUI>>();
    Bind<Ref<IUnopenableSavePopupUI>>();
    Bind<AnalyticSessionStatus>();
    Bind<BrandedContentStatus>();
    // Bound by interface: code that injects INotificationService does not depend on the class
    // behind it.
    Bind<INotificationService, NotificationService>();

    // Each call adds one feature's bindings to this same context, so they last as long as the root
    // and survive the change from one state to the next. Something bound in a child state instead
    // would not be there for its siblings.
    BindAreas(*this);
    BindAtmosphere(*this);
    BindCamera(*this);
    BindConnectivity(*this);
    BindDialogs(*this);
    BindExploring(*this);
    BindFileExpansion(*this);
    BindFocusViews(*this);
    BindGameData(*this);
    BindGraffiti(*this);
    BindInventory(*this);
    BindDevice(*this);
    BindMyProgress(*this);
    BindJournal(*this);
    BindJournalBook(*this);
    BindLevelRewards(*this);
    BindMap(*this);
    BindMessaging(*this);
    BindMissions(*this);
    BindMoods(*this);
    BindPauseButton(*this);
    BindPhotoFeeds(*this);
    BindPhotoHunts(*this);
    BindPhases(*this);
    BindPhotoFrames(*this);
    BindQuests(*this);
    BindProfilePopups(*this);
    BindRewards(*this);
    BindSharedWalls(*this);
    BindSync(*this);
    BindTitles(*this);
    BindTouchInput(*this);
    BindTutorial(*this);
    BindUser(*this);
    BindWisdoms(*this);
    BindWriting(*this);
    BindXP(*this);

    // The routes follow the bindings, so whatever signals and statuses they name are already bound
    // when they register. A new topic needs its declaration in game_context.h and its call here;
    // without the call its responses are never registered, and the signals it was to answer lead
    // nowhere.
    RouteStartup(*this);
    RouteLifecycle(*this);
    RouteWorld(*this);
    RouteMap(*this);
    RoutePhases(*this);
    RoutePause(*this);
    RouteProgression(*this);
    RouteLevelRewards(*this);
    RouteProfile(*this);
    RouteTutorial(*this);
    RouteGraffiti(*this);
    RoutePages(*this);
    RoutePolaroids(*this);
    RouteWriting(*this);
    RouteDebug(*this);
    RouteLiveliness(*this);
    RouteInventory(*this);
    RouteJournal(*this);
    RouteGuardians(*this);
    RouteQuests(*this);
    RouteMoods(*this);
    RouteExercise(*this);
    RouteMissions(*this);
    RouteMissionsApp(*this);
    RoutePhone(*this);
    RouteMessaging(*this);
    RouteMyProgress(*this);
    RouteFrames(*this);
    RouteSharedWalls(*this);
}

}  // namespace wf
