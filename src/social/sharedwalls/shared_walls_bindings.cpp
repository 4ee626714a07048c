/*
 * Registers in the given context what shared walls need: the online service under its interface,
 * so that users ask for `ISharedWallService` without naming the class behind it, then the lock
 * status, two view holders and four signals.
 */
#include "social/sharedwalls/shared_walls_bindings.h"

#include "framework/core/context.h"
#include "social/sharedwalls/online_shared_wall_service.h"
#include "social/sharedwalls/shared_wall_lock_commands.h"
#include "social/sharedwalls/shared_wall_signals.h"
#include "social/sharedwalls/shared_wall_views.h"

namespace wf {

void BindSharedWalls(Context& root) {
    root.Bind<ISharedWallService, OnlineSharedWallService>();
    root.Bind<SharedWallLockStatus>();
    root.Bind<Ref<ISharedWallErrorWallUI>>();
    root.Bind<Ref<ISharedWallNotification>>();
    root.Bind<SharedWallErrorEvent>();
    root.Bind<SharedWallErrorMessageClosedEvent>();
    root.Bind<SharedWallUnlockedEvent>();
    root.Bind<SharedWallNotificationGoToEvent>();
}

}  // namespace wf
