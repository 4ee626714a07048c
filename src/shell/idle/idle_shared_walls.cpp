#include "framework/ui/ui_commands.h"
#include "shell/idle/idle_context.h"
#include "social/sharedwalls/shared_wall_lock_commands.h"
#include "social/sharedwalls/shared_wall_signals.h"
#include "social/sharedwalls/shared_wall_views.h"

// While the player explores, the locks of the stored sessions are read every five seconds; a wall that another player
// has finished is loaded again, and outside the hall a notice offers to go there.
// clang-format off
namespace wf {

void IdleContext::BindSharedWalls() {
    On<SharedWallCheckLocksEvent>()
        .Do<CheckSharedWallLocksCommand>()
        .Do<UpdateSharedWallLockVisualCommand>();

    On<SharedWallUnlockedEvent>()
        .Do<LoadUpdatedSharedWallsCommand>()
        .Do<UpdateSharedWallLockVisualCommand>()
        .Do<InstantiateUnlockSharedWallNotificationCommand>();

    On<SharedWallNotificationCancelEvent>()
        .Do<DestroyUIViewRefCommand<ISharedWallNotification>>(UIDestroyMode::Popout);
}

}  // namespace wf
// clang-format on
