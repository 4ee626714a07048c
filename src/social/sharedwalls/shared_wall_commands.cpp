/*
 * Runs the steps of creating, joining, leaving, loading and storing wall sessions, with the
 * service on one side and the shared-wall model of the game state on the other. A command that
 * waits takes the wall and its session, calls the service and goes on in the callback, which ends
 * the wait with `Release`, or with `Abort` and an error text. Callbacks hold the wall by handle
 * and test it before use, as it may vanish during the wait. A service may also call back before
 * its method returns, so whatever a callback reads has to be in place before the call.
 */
#include "social/sharedwalls/shared_wall_commands.h"

#include "analytics/analytics_service_sender.h"
#include "engine/render/texture.h"
#include "framework/helpers/time_helpers.h"
#include "framework/ui/ui_commands.h"
#include "gamedata/localization/localization_model.h"
#include "gamedata/localization/localized_text.h"
#include "gamedata/save/game_state_model.h"
#include "gamedata/session/login_model.h"
#include "graffiti/surface/wall.h"
#include "social/sharedwalls/shared_wall_lock_commands.h"
#include "social/sharedwalls/shared_wall_service.h"
#include "social/sharedwalls/shared_wall_signals.h"
#include "social/sharedwalls/shared_wall_views.h"

namespace wf {

namespace SharedWallErrors {

// Codes without a text of their own, 400 among them, share the general failure text.
const char* KeyOf(int64_t code) {
    if (code == 404) return kNotFound;
    if (code == 401) return kUnauthorized;
    return kFailed;
}

}  // namespace SharedWallErrors

std::string SharedWallErrorText(const LocalizationModel* localization, const char* key, std::string_view session) {
    // Without a localization model the key itself is shown.
    std::string text = localization ? localization->GetText(key) : std::string(key);
    // Compared as text, not by address, so the test holds for an equal key from elsewhere.
    if (key == std::string_view(SharedWallErrors::kNotLoggedIn)) return text;
    return FillPlaceholders(text, {session});
}

namespace {

std::string UsernameOf(const Ptr<LoginModel>& login) {
    return login ? login->Username : "";
}

// With no lock held, an empty session compares equal and gives true. Callers therefore treat an
// empty session as a case of its own.
bool HoldsLockOf(const GameStateModel& gameState, std::string_view session) {
    return gameState.SharedWallModel.LockedSessionId.value_or("") == session;
}

}  // namespace

void StartNewSharedWallCommand::ExecuteOverTime() {
    const Ptr<LoginModel> login = Login();
    const std::shared_ptr<GameStateModel> gameState = GameState();
    const Handle<IWall> target = *wall;
    // A missing game state or wall takes the same way out as a missing login, before anything is
    // asked of the service.
    if (!login || !login->OnlineRegisteredUser() || !gameState || !target) {
        Abort();
        return DispatchError(SharedWallErrors::kNotLoggedIn, "");
    }
    // Copied now because the model is still updated by this id if the wall is gone when the
    // answers come.
    const std::string wallId = target->Id();
    service->CreateNew({this, [this, gameState, target, wallId](int64_t code, std::string session) {
                            if (code != 200) {
                                Abort();
                                // No new session exists at this point, so the text names what the
                                // model has for the wall already.
                                return DispatchCodeError(code, gameState->SharedWallModel.GetSessionId(wallId));
                            }
                            AnalyticsServiceSender::SendSharedWallCreatedEvent();
                            // Recorded before the join, so that the error texts of the two steps
                            // below, which read the session back from the model, name the new one.
                            gameState->SharedWallModel.SetSessionId(wallId, session);
                            service->Connect(
                                session,
                                {this, [this, gameState, target, wallId](int64_t code, int count, std::string joined) {
                                     SharedWallModel& model = gameState->SharedWallModel;
                                     if (code != 200) {
                                         Abort();
                                         return DispatchCodeError(code, model.GetSessionId(wallId));
                                     }
                                     model.SetWallUserCount(wallId, count);
                                     std::shared_ptr<Texture> picture = target ? target->GetHighResTexture() : nullptr;
                                     // A wall that has vanished or has no picture is no failure:
                                     // the session is created and joined, and there is just
                                     // nothing to store.
                                     if (!picture) return Release();
                                     // Stored under the id that the join answered with, not the
                                     // one that the creation returned.
                                     service->Store(joined, picture,
                                                    {this, [this, gameState, wallId](int64_t code) {
                                                         if (code == 200) return Release();
                                                         Abort();
                                                         DispatchCodeError(
                                                             code, gameState->SharedWallModel.GetSessionId(wallId));
                                                     }});
                                 }});
                        }});
}

void DisconnectFromSharedWallIfPossibleCommand::ExecuteOverTime() {
    const std::shared_ptr<GameStateModel> gameState = GameState();
    const Handle<IWall> target = *wall;
    // Having nothing to leave counts as done, so a chain can run this for a wall that was never
    // shared.
    if (!gameState || !target) return Release();
    const std::string wallId = target->Id();
    const std::string session = gameState->SharedWallModel.GetSessionId(wallId);
    if (session.empty()) return Release();
    service->Disconnect(session, {this, [this, gameState, wallId, session](int64_t code, int count, std::string id) {
                                      // The online service gives 400 when it got no usable answer,
                                      // so it is unknown whether the player has left; keeping the
                                      // session lets the leave be tried again.
                                      if (code == 400) {
                                          Abort();
                                          return DispatchCodeError(code, session);
                                      }
                                      // Reached with any other code. A 404 forgets the session and
                                      // releases; 200 with two players left does the same; 200
                                      // with a count of 0 and the id "AB12" goes on to delete
                                      // "AB12".
                                      gameState->SharedWallModel.DeleteSessionId(wallId);
                                      // Only an answer that counts the players may end the session: a refusal counts
                                      // nobody.
                                      if (code != 200 || count != 0 || id.empty()) return Release();
                                      // The result is ignored: the wall has forgotten the session
                                      // by now, and the chain goes on either way.
                                      service->Delete(id, {this, [this](int64_t) { Release(); }});
                                  }});
}

void ConnectToSharedWallCommand::ExecuteOverTime() {
    const std::shared_ptr<GameStateModel> gameState = GameState();
    const std::string typed = *code;
    service->Connect(typed, {this, [this, gameState, typed](int64_t result, int count, std::string session) {
                                 if (result != 200) {
                                     Abort();
                                     return DispatchCodeError(result, typed);
                                 }
                                 AnalyticsServiceSender::SendSharedWallJoinedEvent();
                                 // The count is filed under the session that the service answered
                                 // with, not under the typed text. Without a game state it is
                                 // dropped, and the join still counts as done.
                                 if (gameState) gameState->SharedWallModel.SetWallUserCountBySessionId(session, count);
                                 Release();
                             }});
}

void SetSharedWallSessionCodeCommand::Execute() {
    const std::shared_ptr<GameStateModel> gameState = GameState();
    const Handle<IWall> target = *wall;
    // With no game state or no wall this does nothing and the chain goes on without an error.
    if (gameState && target) gameState->SharedWallModel.SetSessionId(target->Id(), *code);
}

void LoadSharedWallCommand::ExecuteOverTime() {
    const Handle<IWall> target = *wall;
    const std::string typed = *code;
    // The lock time is asked before the picture, so that a store between the two is still news to the poll.
    service->IsWallLocked(typed,
                          {this, [this, target, typed](int64_t result, bool locked, std::string, DateTime lockTime) {
                               // Fetched when the answer arrives, so the lock time goes into the
                               // game state that is current then, even if a load replaced the
                               // earlier one during the wait.
                               const std::shared_ptr<GameStateModel> gameState = GameState();
                               if (result == 200 && gameState && target) {
                                   // Only a lock with an age of zero days or less counts as set: a
                                   // locked session of age 0 gives true, one of age 1 gives false.
                                   // The lock time is kept in both cases.
                                   const bool young = locked && LockAgeInDays(lockTime) <= 0;
                                   gameState->SharedWallModel.SetWallLockTime(target->Id(), young,
                                                                              DateTimeHelper::ToUnixTime(lockTime));
                               }
                               // Runs whatever the lock query gave. If that failed, the stored
                               // lock time stays as it was and the picture is still asked for.
                               LoadPicture(target, typed);
                           }});
}

void LoadSharedWallCommand::LoadPicture(const Handle<IWall>& target, const std::string& typed) {
    const std::string user = UsernameOf(Login());
    service->Load(typed, {this, [this, target, typed, user](int64_t result, std::shared_ptr<Texture> high,
                                                            std::shared_ptr<Texture> low) {
                              // If the wall has vanished, a picture that did arrive is dropped
                              // without an error.
                              if (result == 200 && target) target->OverwritePaint(user, high, low);
                              if (result != 200) DispatchCodeError(result, typed);
                              Release();
                          }});
}

void LoadTappedSharedWallCommand::ExecuteOverTime() {
    const std::shared_ptr<GameStateModel> gameState = GameState();
    const Handle<IWall> target = tappedPointStatus->Wall;
    if (!gameState || !target) return Release();
    const std::string session = gameState->SharedWallModel.GetSessionId(target->Id());
    // A wall without a session and one whose lock is held here are both passed over without a
    // request, and the chain goes on with the paint on the device.
    if (session.empty() || HoldsLockOf(*gameState, session)) return Release();
    const std::string user = UsernameOf(Login());
    service->Load(session, {this, [this, target, session, user](int64_t result, std::shared_ptr<Texture> high,
                                                                std::shared_ptr<Texture> low) {
                                if (result == 200) {
                                    // The load counts as done even if the wall is gone by now.
                                    if (target) target->OverwritePaint(user, high, low);
                                    return Release();
                                }
                                Abort();
                                DispatchCodeError(result, session);
                            }});
}

void LoadSharedWallsCommand::ExecuteOverTime() {
    const std::shared_ptr<GameStateModel> gameState = GameState();
    if (!gameState) return Release();
    // Walls are gathered first and asked for in a second pass, because `pending` must be complete
    // before the first request. If two walls were noted and asked in one loop, a service that
    // answers at once would empty `pending` after the first wall and release the chain with the
    // second still to come.
    std::vector<std::pair<Handle<IWall>, std::string>> noted;
    // An entry left from an earlier run would keep the map from running empty, and the chain would
    // not be released.
    pending.clear();
    for (IWall& wall : *walls) {
        if (!wall.IsShared()) continue;
        std::string session = gameState->SharedWallModel.GetSessionId(wall.Id());
        if (session.empty() || HoldsLockOf(*gameState, session)) continue;
        // Keyed by wall and not by session, so two walls in one session are waited for separately.
        pending[wall.Id()] = session;
        noted.emplace_back(Handle<IWall>(&wall), std::move(session));
    }
    // With no request there is no callback to release the chain, so it is done here.
    if (noted.empty()) return Release();
    const std::string user = UsernameOf(Login());
    // Goes over the local list, not `pending`: a callback may erase from that map while this loop
    // is still running.
    for (auto it = noted.rbegin(); it != noted.rend(); ++it) {
        const Handle<IWall> target = it->first;
        const std::string wallId = target->Id();
        service->Load(it->second, {this, [this, target, wallId, user](int64_t result, std::shared_ptr<Texture> high,
                                                                      std::shared_ptr<Texture> low) {
                                       if (result == 200 && target) target->OverwritePaint(user, high, low);
                                       // Erased on failure too, so one session that cannot be
                                       // loaded does not hold up the chain. The callback that
                                       // takes out the last entry releases it, in whatever order
                                       // the answers come.
                                       pending.erase(wallId);
                                       if (pending.empty()) Release();
                                   }});
    }
}

void SaveSharedWallCommand::ExecuteOverTime() {
    const std::shared_ptr<GameStateModel> gameState = GameState();
    const Handle<IWall> target = tappedPointStatus->Wall;
    if (!gameState || !target || lockStatus->LockRefused) return Release();
    const std::string session = gameState->SharedWallModel.GetSessionId(target->Id());
    // A wall without a session is given no picture, so the one test below covers both cases.
    std::shared_ptr<Texture> picture = session.empty() ? nullptr : target->GetHighResTexture();
    if (!picture) return Release();
    service->Store(session, picture, {this, [this, session](int64_t result) {
                                          if (result == 200) return Release();
                                          Abort();
                                          DispatchCodeError(result, session);
                                      }});
}

void UpdateSharedWallUserCountCommand::ExecuteOverTime() {
    const std::shared_ptr<GameStateModel> gameState = GameState();
    const Handle<IWall> target = tappedPointStatus->Wall;
    if (!gameState || !target) return Release();
    const std::string wallId = target->Id();
    const std::string session = gameState->SharedWallModel.GetSessionId(wallId);
    // Without a session nothing is asked, and the count in the model stays as it was.
    if (session.empty()) return Release();
    service->GetUserCount(session, {this, [this, gameState, wallId](int64_t result, int count) {
                                        // An old count is not shown as today's: none is shown until one comes.
                                        gameState->SharedWallModel.SetWallUserCount(wallId, result == 200 ? count : 0);
                                        Release();
                                    }});
}

void AbortIfSharedWallSessionNotFoundCommand::ExecuteOverTime() {
    const std::string typed = *code;
    service->IsWallLocked(typed, {this, [this, typed](int64_t result, bool, std::string, DateTime) {
                                      // A 400 does not tell whether the session exists, so it
                                      // passes here just as a 200 does; only a clear "not found"
                                      // stops the chain.
                                      if (result != 404) return Release();
                                      Abort();
                                      DispatchCodeError(result, typed);
                                  }});
}

void AbortIfCurrentlyInThisSharedWallSessionCommand::Execute() {
    const std::shared_ptr<GameStateModel> gameState = GameState();
    const Handle<IWall> target = tappedPointStatus->Wall;
    // The codes are compared exactly, so "ab12" does not match a wall in session "AB12".
    if (!gameState || !target || gameState->SharedWallModel.GetSessionId(target->Id()) != *code) return;
    Abort();
    DispatchError(SharedWallErrors::kFailed, *code);
}

void InstatiateSharedWallErrorCommand::Execute() {
    const Ptr<View> view = InstantiateViewToCanvasLayer(*context, *canvasUIRef->Get(), "Views/UI/SharedWallErrorUIView",
                                                        CanvasLayer::Overlay);
    // If the view cannot be made or lacks the component, no text is shown and the command ends
    // quietly.
    if (const auto popup = view ? view->GetComponent<SharedWallErrorUIView>() : nullptr) popup->Show(*text);
}

}  // namespace wf
