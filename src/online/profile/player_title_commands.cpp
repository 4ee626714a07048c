/*
 * Writes the chosen title to the game state and announces it, then sends a registered player's
 * fetched profile with that title to the user service.
 */
#include "online/profile/player_title_commands.h"

#include "engine/core/log.h"
#include "gamedata/save/game_state_model.h"
#include "gamedata/session/login_model.h"
#include "online/user/user_service.h"
#include "progression/titles/title_signals.h"

namespace wf {

void UpdatePlayerTitleCommand::Execute() {
    GameStateModel& gameState = *gameStateRef->Get();
    const int chosen = static_cast<int>(*title);
    // Choosing the worn title again ends here, with no event and no request.
    if (chosen == gameState.CurrentPlayerTitle) return;
    gameState.CurrentPlayerTitle = chosen;
    // The state already holds the new title here, so listeners can read it.
    titleChangedEvent->Dispatch();

    const LoginModel& login = *loginModelRef->Get();
    if (!login.RegisteredUser()) return;
    if (!login.Profile.IsFetched) return Log::Info("The title stays in the game until the profile has been fetched.");
    sentProfile = UserProfileModel::From(login.Profile);
    sentProfile.playerTitle = chosen;
    userService->UpdateUserProfile(sentProfile, {this, [](bool) {}});
}

}  // namespace wf
