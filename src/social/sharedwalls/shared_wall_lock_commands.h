#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/routine.h"
#include "social/sharedwalls/shared_wall_commands.h"

// The lock that keeps a shared wall to one painter at a time, and the poll that watches the others' locks.
namespace wf {

class IGameStateService;
class ISharedWallNotification;
class SharedWallCheckLocksEvent;
class SharedWallUnlockedEvent;

/// What this visit of graffiti mode knows of its lock.
struct SharedWallLockStatus {
    /// The portal answered the lock with a refusal: another player paints, so this visit neither stores nor unlocks.
    bool LockRefused = false;
};

/// Whole days since the lock, by the local clock: 23 hours 59 is 0.
int64_t LockAgeInDays(DateTime lockTime);

/// Locks (true) or unlocks (false) the tapped wall's session. Painting starts, and the mode closes, whatever the
/// answer. Over time.
class LockSharedWallCommandIfPossible : public SharedWallCommandWith<bool> {
    Inject<TappedPointStatus> tappedPointStatus{this, "tappedPointStatus"};
    Inject<SharedWallLockStatus> lockStatus{this, "lockStatus"};

    void ExecuteOverTime(bool setLock) override;
};

/// Saves the game state when the tapped wall belongs to a session, so that the lock held is on the disk.
class SaveGameStateIfSharedWallCommand : public SharedWallCommand {
    Inject<TappedPointStatus> tappedPointStatus{this, "tappedPointStatus"};
    Inject<IGameStateService> gameStateService{this, "gameStateService"};

    void Execute() override;
};

/// Keeps the tapped wall closed while another player holds a lock younger than a day. Over time.
class AbortIfSharedWallIsLockedCommand : public SharedWallCommand {
    Inject<TappedPointStatus> tappedPointStatus{this, "tappedPointStatus"};

    void ExecuteOverTime() override;
};

/// After a scene load: a lock that this player still holds, say after a crash, is given up. The wall's picture, which
/// may not have reached the portal, is stored first. Failures are silent and leave the lock for the next load, and so
/// does a lock of another player; a wall that the portal finds free is no longer held. Over time.
class ClearSharedWallLockIfPossibleCommand : public SharedWallCommand {
    Inject<Refs<IWall>> walls{this, "walls"};

    void ExecuteOverTime() override;
    void Unlock(const std::string& session);
};

/// The poll of one stay in the idle state, bound by that state. It ends when stopped or when the state goes.
class SharedWallPoll : public Owner {
public:
    static constexpr float kSeconds = 5;

    /// The first tick comes at once.
    void Start(std::function<void()> onTick);
    void Stop();

private:
    Routine Tick();

    std::function<void()> tick;
    RoutineHandle ticking;
};

/// Ticks the poll every five seconds, from now until its state is left.
class DispatchCheckLocksEventCommand : public Command {
    Inject<SharedWallPoll> poll{this, "poll"};
    Inject<SharedWallCheckLocksEvent> checkLocksEvent{this, "checkLocksEvent"};

    void Execute() override;
};

class StopSharedWallPollCommand : public Command {
    Inject<SharedWallPoll> poll{this, "poll"};

    void Execute() override;
};

/// One pass of the poll: reads every stored session's lock. A wall that another player has let go since the last look
/// is reported through `SharedWallUnlockedEvent`, which aborts the chain. A new pass drops the answers of the last.
/// Over time.
class CheckSharedWallLocksCommand : public SharedWallCommand {
    Inject<SharedWallUnlockedEvent> unlockedEvent{this, "unlockedEvent"};

    void ExecuteOverTime() override;

    std::vector<std::string> pending;
    std::vector<std::string> updated;
    int pass = 0;
};

/// Every wall's marker from the stored flags.
class UpdateSharedWallLockVisualCommand : public SharedWallCommand {
    Inject<Refs<IWall>> walls{this, "walls"};

    void Execute() override;
};

/// The pictures of the reported walls, again. Over time.
class LoadUpdatedSharedWallsCommand : public SharedWallCommand {
    Inject<Refs<IWall>> walls{this, "walls"};
    InjectParameter<std::vector<std::string>> wallIds{this, "wallIds"};

    void ExecuteOverTime() override;

    int outstanding = 0;
};

/// Outside the hall, and only one at a time.
class InstantiateUnlockSharedWallNotificationCommand : public SharedWallCommand {
    Inject<IContext> context{this, "context"};
    Inject<Ref<ICanvasUI>> canvasUIRef{this, "canvasUIRef"};
    Inject<Ref<ISharedWallNotification>> notificationRef{this, "notificationRef"};
    InjectParameter<std::vector<std::string>> wallIds{this, "wallIds"};

    void Execute() override;
};

}  // namespace wf
