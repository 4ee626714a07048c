/*
 * Takes, checks and gives up the portal's lock on a shared wall, and polls for walls that others
 * have let go. The commands read a session id from the game state, ask the service and write the
 * answer back into SharedWallModel, the state they share. LockRefused carries a refusal from the
 * lock to the later unlock of the same visit. An over-time command ends with Release, or with
 * Abort to stop what follows. Answers may come inside the call or frames later, so counters are
 * set up before the first request and handles are tested again in the callback.
 */
#include "social/sharedwalls/shared_wall_lock_commands.h"

#include "analytics/analytics_service_sender.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "framework/core/coroutine_helper.h"
#include "framework/helpers/time_helpers.h"
#include "framework/ui/ui_commands.h"
#include "gamedata/save/game_state_model.h"
#include "gamedata/save/save_commands.h"
#include "gamedata/session/login_model.h"
#include "graffiti/surface/wall.h"
#include "social/sharedwalls/shared_wall_service.h"
#include "social/sharedwalls/shared_wall_signals.h"
#include "social/sharedwalls/shared_wall_views.h"

namespace wf {
namespace {

int64_t Seconds(DateTime time) {
    return DateTimeHelper::ToUnixTime(time);
}

// Without a login or a user id the answer is no, so a lock that cannot be matched counts as
// another player's.
bool IsMine(const Ptr<LoginModel>& login, const std::string& lockUserId) {
    return login && login->UserID && *login->UserID == lockUserId;
}

std::string UsernameOf(const Ptr<LoginModel>& login) {
    return login ? login->Username : "";
}

}  // namespace

// The floor rounds down, not towards zero: 25 hours gives 1, and a lock time one hour ahead of the
// local clock gives -1. Callers test against zero, so such a lock counts as young.
int64_t LockAgeInDays(DateTime lockTime) {
    return std::chrono::floor<std::chrono::days>(Clock::LocalNow() - lockTime).count();
}

void LockSharedWallCommandIfPossible::ExecuteOverTime(bool setLock) {
    const std::shared_ptr<GameStateModel> gameState = GameState();
    const Handle<IWall> target = tappedPointStatus->Wall;
    // A refusal left from an earlier visit would make this visit's unlock return early and keep
    // the wall locked.
    if (setLock) lockStatus->LockRefused = false;
    if (!gameState || !target) return Release();
    const std::string wallId = target->Id();
    const std::string session = gameState->SharedWallModel.GetSessionId(wallId);
    if (session.empty()) return Release();
    AnalyticsServiceSender::SendSharedWallPaintEvent();
    if (setLock) {
        // The captured gameState is a shared pointer, which keeps the model alive until the answer
        // comes.
        service->Lock(session, {this, [this, gameState, wallId, session](int64_t code, bool result) {
                                    if (code != 200) {
                                        DispatchCodeError(code, session);
                                    } else if (!result) {
                                        // Another player holds it: nothing of theirs may be stored over or unlocked.
                                        lockStatus->LockRefused = true;
                                        DispatchError(SharedWallErrors::kIsLocked, session);
                                    } else {
                                        gameState->SharedWallModel.SetWallLock(wallId, true);
                                        gameState->SharedWallModel.SetLock(session);
                                    }
                                    // Reached after success, refusal and error alike, so painting
                                    // is not held up by the portal.
                                    Release();
                                }});
        return;
    }
    // Lock and unlock are two separate runs of this command, so the refusal has to be read from
    // the shared status.
    if (lockStatus->LockRefused) return Release();
    service->Unlock(session,
                    {this, [this, gameState, target, wallId, session](int64_t code, bool locked, DateTime lockTime) {
                         if (code == 200) {
                             // Keeping the portal's time lets the poll, which compares times,
                             // recognise this unlock instead of reporting it as news.
                             gameState->SharedWallModel.SetWallLockTime(wallId, locked, Seconds(lockTime));
                             // The wall may have gone while the request was under way, so the
                             // handle is tested again.
                             if (target) target->SetLockedState(false);
                             gameState->SharedWallModel.ClearLock();
                         } else {
                             // ClearLock is not called here: the save still claims the session,
                             // and ClearSharedWallLockIfPossibleCommand can try again after a
                             // scene load.
                             DispatchCodeError(code, session);
                         }
                         Release();
                     }});
}

void SaveGameStateIfSharedWallCommand::Execute() {
    const std::shared_ptr<GameStateModel> gameState = GameState();
    const Handle<IWall> target = tappedPointStatus->Wall;
    const Ptr<LoginModel> login = Login();
    if (!gameState || !target || !login || !target->IsShared()) return;
    // A wall without a session has no lock to record, so nothing is written.
    if (!gameState->SharedWallModel.HasSessionId(target->Id())) return;
    SaveGameState(*gameState, *gameStateService, *login);
}

void AbortIfSharedWallIsLockedCommand::ExecuteOverTime() {
    const std::shared_ptr<GameStateModel> gameState = GameState();
    const Handle<IWall> target = tappedPointStatus->Wall;
    if (!gameState || !target) return Release();
    const std::string wallId = target->Id();
    const std::string session = gameState->SharedWallModel.GetSessionId(wallId);
    // With no session there is no lock to ask about, and the chain goes on.
    if (session.empty()) return Release();
    service->IsWallLocked(session, {this, [this, gameState, target, wallId, session](
                                              int64_t code, bool locked, std::string user, DateTime lockTime) {
                                        if (code != 200) {
                                            // The portal no longer knows the session. Once its id
                                            // is forgotten, the next attempt finds none and passes
                                            // at the check above.
                                            if (code == 404) gameState->SharedWallModel.DeleteSessionId(wallId);
                                            // Any failure keeps the wall closed, because another
                                            // player's lock cannot be ruled out without an answer.
                                            Abort();
                                            return DispatchCodeError(code, session);
                                        }
                                        // Another player's lock of 23 hours has age 0 and closes
                                        // the wall; at 25 hours the age is 1 and the wall opens.
                                        // The player's own lock never closes it, whatever its age.
                                        const bool free =
                                            !locked || LockAgeInDays(lockTime) > 0 || IsMine(Login(), user);
                                        if (target) target->SetLockedState(!free);
                                        // What is stored is whether the wall is closed to this
                                        // player, not the portal's raw flag: an expired lock or
                                        // the player's own is kept as unlocked.
                                        gameState->SharedWallModel.SetWallLockTime(wallId, !free, Seconds(lockTime));
                                        if (free) return Release();
                                        Abort();
                                        DispatchError(SharedWallErrors::kIsLocked, session);
                                    }});
}

void ClearSharedWallLockIfPossibleCommand::ExecuteOverTime() {
    const std::shared_ptr<GameStateModel> gameState = GameState();
    const Ptr<LoginModel> login = Login();
    if (!gameState || !login || !login->OnlineRegisteredUser()) return Release();
    // The session comes from the save and not from a tapped wall, since the lock may date from an
    // earlier run.
    const std::string session = gameState->SharedWallModel.LockedSessionId.value_or("");
    if (session.empty()) return Release();
    service->IsWallLocked(
        session, {this, [this, gameState, session](int64_t code, bool locked, std::string user, DateTime lockTime) {
                      if (code == 200 && !locked) {
                          // The unlock reached the portal before the save could record it, so the picture went up
                          // before it: the save's claim would otherwise keep the session's pictures away for good.
                          gameState->SharedWallModel.ClearLock();
                          gameState->SharedWallModel.SetWallLockBySessionId(session, false, Seconds(lockTime));
                          return Release();
                      }
                      // The login is read again at the answer, so the lock is compared with
                      // whoever is logged in by then.
                      if (code != 200 || !IsMine(Login(), user)) return Release();
                      // The paint of a visit whose store failed is only here: it goes up before the lock.
                      std::shared_ptr<Texture> picture;
                      for (IWall& wall : *walls)
                          if (wall.IsShared() && gameState->SharedWallModel.GetSessionId(wall.Id()) == session) {
                              picture = wall.GetHighResTexture();
                              break;
                          }
                      // No wall of this scene carries the session, or it has no picture: there is
                      // nothing to store, and the lock is given up alone.
                      if (!picture) return Unlock(session);
                      service->Store(session, picture, {this, [this, session](int64_t stored) {
                                                            // The order matters: were the lock given up first,
                                                            // another player could start from the older picture
                                                            // and this one would then overwrite their paint.
                                                            if (stored == 200) return Unlock(session);
                                                            Release();
                                                        }});
                  }});
}

// Finishes the command for ExecuteOverTime: Release comes from the callback, so the caller must
// not release as well. Only code 200 clears the save's claim; any other answer leaves it in place.
void ClearSharedWallLockIfPossibleCommand::Unlock(const std::string& session) {
    const std::shared_ptr<GameStateModel> gameState = GameState();
    service->Unlock(session, {this, [this, gameState, session](int64_t code, bool, DateTime lockTime) {
                                  if (code == 200 && gameState) {
                                      gameState->SharedWallModel.ClearLock();
                                      gameState->SharedWallModel.SetWallLockBySessionId(session, false,
                                                                                        Seconds(lockTime));
                                  }
                                  Release();
                              }});
}

void SharedWallPoll::Start(std::function<void()> onTick) {
    // Stop has to come before the assignment, because it empties the callback. It also ends a
    // running routine, so a second Start does not tick twice.
    Stop();
    tick = std::move(onTick);
    ticking = CoroutineHelper::Start(Tick());
}

void SharedWallPoll::Stop() {
    tick = nullptr;
    ticking.Stop();
}

// Ticks first and waits afterwards, so ticks fall at about 0, 5 and 10 seconds. The loop does not
// wait for the portal's answers, and a slow pass may still be open at the next tick. An empty
// callback ends it.
Routine SharedWallPoll::Tick() {
    while (tick) {
        tick();
        co_await WaitForSeconds(kSeconds);
    }
}

void DispatchCheckLocksEventCommand::Execute() {
    // The poll may outlast this dispatch but not its state, which owns both the poll and the signal.
    SharedWallCheckLocksEvent* event = &*checkLocksEvent;
    poll->Start([event] { event->Dispatch(); });
}

void StopSharedWallPollCommand::Execute() {
    poll->Stop();
}

// Asks for all sessions at once. Each answer takes its wall off pending, and the last one decides:
// Release if updated is empty, otherwise Abort and the event.
void CheckSharedWallLocksCommand::ExecuteOverTime() {
    updated.clear();
    pending.clear();
    const int thisPass = ++pass;
    const std::shared_ptr<GameStateModel> gameState = GameState();
    if (!gameState || gameState->SharedWallModel.SharedWallIds.empty()) return Release();
    // Iterating over a copy keeps the loop valid if the model's list changes during a callback.
    const std::vector<WallIdMap> entries = gameState->SharedWallModel.SharedWallIds;
    // All walls are queued before the first request. With two walls queued one by one, an
    // immediate answer for the first would find pending empty and end the pass before the second
    // was asked.
    for (const WallIdMap& entry : entries) pending.push_back(entry.WallObjectId);
    for (const WallIdMap& entry : entries) {
        const std::string wallId = entry.WallObjectId;
        // Paint that a failed store left on the device is newer than any picture of its session until the next load
        // stores it: the session is not read again while the save holds its lock.
        const bool held = gameState->SharedWallModel.LockedSessionId.value_or("") == entry.WallSessionId;
        service->IsWallLocked(
            entry.WallSessionId,
            {this,
             [this, gameState, wallId, thisPass, held](int64_t code, bool locked, std::string user, DateTime lockTime) {
                 // A late answer must not touch pending, which by now belongs to a newer pass.
                 if (thisPass != pass) return;
                 SharedWallModel& model = gameState->SharedWallModel;
                 if (code == 200) {
                     const bool young = locked && LockAgeInDays(lockTime) <= 0;
                     const bool mine = held || IsMine(Login(), user);
                     const bool known = model.GetWallLockTime(wallId) == Seconds(lockTime);
                     // Say the stored time is 1000 and the portal reports another player's unlock
                     // at 1600: none of the three holds, so the wall is reported and 1600 is
                     // stored, and the next pass finds it known. This branch leaves the time
                     // alone, so seeing a young lock does not hide the unlock that follows.
                     if (young || mine || known) {
                         model.SetWallLock(wallId, young);
                     } else {
                         updated.push_back(wallId);
                         model.SetWallLockTime(wallId, false, Seconds(lockTime));
                     }
                 }
                 // Failed reads count as answered too, otherwise one error would keep the pass
                 // open. One entry goes per answer, so a wall listed twice needs two.
                 if (const auto it = std::find(pending.begin(), pending.end(), wallId); it != pending.end())
                     pending.erase(it);
                 if (!pending.empty()) return;
                 if (updated.empty()) return Release();
                 Abort();
                 // Listeners get a copy, as a new pass clears updated.
                 unlockedEvent->Dispatch(std::vector<std::string>(updated));
             }});
    }
}

void UpdateSharedWallLockVisualCommand::Execute() {
    const std::shared_ptr<GameStateModel> gameState = GameState();
    if (!gameState) return;
    for (IWall& wall : *walls) wall.SetLockedState(gameState->SharedWallModel.GetWallLock(wall.Id()));
}

void LoadUpdatedSharedWallsCommand::ExecuteOverTime() {
    const std::vector<std::string> ids = *wallIds;
    Log::Info("Load updated shared walls {}", ids.size());
    const std::shared_ptr<GameStateModel> gameState = GameState();
    // With no ids there would be no callback to bring outstanding to zero, and the command would
    // never release.
    if (ids.empty() || !gameState) return Release();
    // The full count is set before the first request, so that an answer inside the call cannot
    // reach zero early.
    outstanding = static_cast<int>(ids.size());
    const std::string user = UsernameOf(Login());
    for (const std::string& id : ids) {
        service->Load(
            gameState->SharedWallModel.GetSessionId(id),
            {this, [this, id, user](int64_t code, std::shared_ptr<Texture> high, std::shared_ptr<Texture> low) {
                 if (code == 200)
                     for (IWall& wall : *walls)
                         if (wall.Id() == id) {
                             wall.OverwritePaint(user, high, low);
                             break;
                         }
                 // Counts failed loads and walls that are not in this scene as well; those walls
                 // keep the paint they have.
                 if (--outstanding == 0) Release();
             }});
    }
}

void InstantiateUnlockSharedWallNotificationCommand::Execute() {
    const std::shared_ptr<GameStateModel> gameState = GameState();
    if (wallIds->empty() || notificationRef->Live() || !gameState) return;
    // A match anywhere in the block's name is enough to suppress the notification.
    if (gameState->CurrentBlock.find("Hall") != std::string::npos) return;
    const Ptr<View> view = InstantiateViewToCanvasLayer(*context, *canvasUIRef->Get(),
                                                        "Views/UI/SharedWallNotificationUI", CanvasLayer::UI);
    if (const auto notification = view ? view->GetComponent<SharedWallNotificationUI>() : nullptr)
        notification->SetWalls(*wallIds);
}

}  // namespace wf
