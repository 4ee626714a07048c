/*
 * Carries out two changes of who holds the running game: a logout, and the move of a guest's save
 * to an account. Both work on shared models reached through injected references. The logout is a
 * routine that waits for the sync flag to fall before it resets state, while the bind does its
 * file steps in one go and leaves the profile to callbacks, which look the models up again when
 * they run.
 */
#include "online/account/account_commands.h"

#include "framework/helpers/time_helpers.h"
#include "gamedata/save/dictionary_files.h"
#include "gamedata/save/game_state_service.h"
#include "gamedata/save/persistent_texture_helper.h"
#include "gamedata/session/session_info.h"
#include "online/branding/branded_content.h"
#include "online/sync/game_save_sync_service.h"
#include "online/sync/sync_status.h"
#include "online/user/user_service.h"
#include "tutorial/tutorial.h"
#include "world/areas/area_statuses.h"
#include "world/audio/audio_view.h"

namespace wf {

void LogoutCommand::Execute() {
    // Goes out before the wait, so listeners hear of the logout while an upload may still be
    // running.
    logoutStartedEvent->Dispatch();
    StartRoutine(LogOutWhenIdle());
}

// The order matters: the sync flag has to fall first, because the status is then reset and the
// sync processes are stopped, which would cut a running upload short. The finished event goes
// last, when the notice and the cleared state are in place for its listeners.
Routine LogoutCommand::LogOutWhenIdle() {
    while (syncStatus->CurrentlySyncing) co_await NextFrame();
    co_await WaitForEndOfFrame();

    BrandedContentStatus::SetBrandCodes({});
    tutorialStatus->CurrentTutorial = nullptr;
    *syncStatus = {};
    blockStatus->OverrideFadeOutWhenSwitching = true;
    syncService->StopAllProcesses();
    userService->Logout(*loginModelRef->Get());
    AudioView::Instance()->UpdateCityVolume(0);
    loginNotice->Notice = "logged-out";
    logoutFinishedEvent->Dispatch();
}

void BindUserToGuestSaveCommand::Execute() {
    if (!CanBind()) return;
    const std::string& username = loginModelRef->Get()->Username;
    GameStateModel& gameState = *gameStateRef->Get();

    // Nothing is taken from the guest until the account has the save.
    gameState.lastSaveTime = DateTimeHelper::ToUnixTime(Clock::LocalNow());
    // A failed save returns here, before the textures, the dictionaries and the guest's own save
    // are touched, so the guest can go on playing from the old files.
    if (!gameStateService->Save(gameState, username)) return;
    PersistentTextureHelper::BindGuestTexturesToUser(username);
    DictionaryHelper::BindGuestDictionariesToUser(username);
    gameStateService->DeleteSave(SessionInfo::GUEST_USERNAME);
    SendProfile();
}

// Needs a registered login, a loaded game that is the guest's, a guest save on disk and no save
// under the account's name. A successful bind creates that last save, so a second run does
// nothing.
bool BindUserToGuestSaveCommand::CanBind() const {
    const auto login = loginModelRef->Get();
    // The guest flag never returns after the first login. Without it, the loaded game is an earlier account's.
    const bool isGuestsGameLoaded = gameStateRef->Get() && SessionInfo::Guest();
    return login && login->RegisteredUser() && isGuestsGameLoaded &&
           gameStateService->LocalSaveExists(SessionInfo::GUEST_USERNAME) &&
           !gameStateService->LocalSaveExists(login->Username);
}

void BindUserToGuestSaveCommand::SendProfile() {
    const GameStateModel& gameState = *gameStateRef->Get();
    UserProfileModel record = UserProfileModel::From(loginModelRef->Get()->Profile);
    // A missing and an empty nickname are treated alike, and so is title 0: the account's own
    // value then stays in the record.
    if (!gameState.Nickname.value_or("").empty()) record.nickname = gameState.Nickname;
    if (gameState.CurrentPlayerTitle != 0) record.playerTitle = gameState.CurrentPlayerTitle;

    // Holds its own copy of the record, since the answer may come after `SendProfile` has
    // returned. The local profile changes only once the portal has accepted it.
    const auto adopt = [this, record](bool success) {
        if (!success) return;
        MarkNicknameSet();
        loginModelRef->Get()->Profile = record.ToProfile();
    };
    userService->UpdateUserProfile(record, {this, adopt});
}

void BindUserToGuestSaveCommand::MarkNicknameSet() {
    gameStateRef->Get()->NicknameSet = 1;

    // The sync that is under way ends by reading the file. That may be the cloud's game by now, so it is not replaced.
    const std::string& username = loginModelRef->Get()->Username;
    // Changes one field of whatever the file holds and writes it back, so the rest of that save is
    // kept.
    const auto mark = [&](const std::shared_ptr<GameStateModel>& saved, bool isLoaded) {
        if (!isLoaded) return;
        saved->NicknameSet = 1;
        gameStateService->Save(*saved, username);
    };
    gameStateService->Load(username, {this, mark});
}

}  // namespace wf
