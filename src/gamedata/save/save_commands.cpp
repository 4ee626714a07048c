/*
 * Moves the game state between its holder and the player's save, as steps in chains of commands.
 * Loading ends in OnLoaded, which fills the holder or aborts the chain; saving stamps the state
 * and hands it to the service, at once or in the background. AbortIfSaveFailedCommand goes by the
 * last save outcome that StorageHealth was told.
 */
#include "gamedata/save/save_commands.h"

#include <limits>

#include "engine/platform/preferences.h"
#include "framework/helpers/time_helpers.h"
#include "gamedata/save/game_state_model.h"
#include "gamedata/save/game_state_service.h"
#include "gamedata/save/storage_health.h"
#include "gamedata/session/application_time_status.h"
#include "gamedata/session/login_model.h"

namespace wf {

void LoadGameStateCommand::Execute() {
    if (Preferences::GetInt(kDeleteGameSaveOnStartKey) != 0) {
        gameStateRef->Set(std::make_shared<GameStateModel>());
        return;
    }
    gameStateService->Load(loginModelRef->Get()->Username, {this, &LoadGameStateCommand::OnLoaded});
}

void LoadGameStateCommand::OnLoaded(std::shared_ptr<GameStateModel> gameState, bool success) {
    // Asked first, because a save that merely cannot be opened must stay where it is, while any
    // other failure leads to its being put aside.
    if (!success && gameStateService->SaveOpenError(loginModelRef->Get()->Username)) {
        Abort();
        unopenableSaveEvent->Dispatch();
        return;
    }
    if (!success) {
        // Comes before a new state is in the holder, since a save of that state could otherwise
        // replace the unreadable file.
        gameStateService->SetUnreadableSaveAside(loginModelRef->Get()->Username);
        gameStateRef->Set(std::make_shared<GameStateModel>());
        unreadableSaveEvent->Dispatch();
        return;
    }
    if (Preferences::GetInt(kDeletePagesOnStartKey) != 0) gameState->Journal.Pages.clear();
    gameStateRef->Set(std::move(gameState));
}

void SaveGameState(GameStateModel& gameState, IGameStateService& service, const LoginModel& login) {
    // After a logout the state is still held, but belongs to nobody.
    if (login.Username.empty()) return;

    gameState.lastSaveTime = DateTimeHelper::ToUnixTime(Clock::LocalNow());
    service.Save(gameState, login.Username);
}

void SaveGameStateCommand::Execute() {
    if (const auto gameState = gameStateRef->Get()) SaveGameState(*gameState, *gameStateService, *loginModelRef->Get());
}

void SaveGameStateInBackgroundCommand::Execute() {
    const auto gameState = gameStateRef->Get();
    const LoginModel& login = *loginModelRef->Get();
    if (!gameState || login.Username.empty()) return;
    gameState->lastSaveTime = DateTimeHelper::ToUnixTime(Clock::LocalNow());
    gameStateService->SaveInBackground(*gameState, login.Username);
}

void AbortIfSaveFailedCommand::Execute(bool tellAgain) {
    if (!StorageHealth::SaveFailed()) return;
    Abort();
    if (tellAgain) storageTroubleEvent->Dispatch();
}

void SaveTimePlayedToGameStateCommand::Execute() {
    const Ptr<GameStateModel> gameState = gameStateRef->Get();
    if (!gameState) return;
    const int64_t total = int64_t{gameState->secondsPlayed} + timeStatus->SecondsPlayed();
    // The sum is taken in 64 bits; past the int range, both the total and the start time stay as
    // they are.
    if (total > std::numeric_limits<int>::max()) return;
    gameState->secondsPlayed = static_cast<int>(total);
    // Without a new start the same stretch would be added again: 100 seconds plus 20 give 120, and
    // the next call must count from here.
    timeStatus->GameplayStartTime = static_cast<float>(Time::RealTime());
}

}  // namespace wf
