/*
 * Fills the pause menu from the game state, the login and the localized texts, and stores what its
 * switches are set to. Commands that draw at once use the live menu without a check, so they have
 * to run while it is up. The hospital's name can arrive later, so that answer tests for the menu
 * first.
 */
#include "shell/screens/pause/pause_commands.h"

#include <fmt/format.h>

#include "engine/core/global.h"
#include "engine/net/reachability.h"
#include "gamedata/localization/localization_model.h"
#include "gamedata/save/game_state_model.h"
#include "gamedata/session/login_model.h"
#include "gamedata/session/session_info.h"
#include "online/sync/sync_status.h"
#include "online/user/user_service.h"
#include "shell/screens/pause/pause_ui.h"

namespace wf {

void UpdatePauseUIFromGameStateCommand::Execute() {
    const GameStateModel& gameState = *gameStateRef->Get();
    // Exactly 1 enables the button; any other value disables it.
    pauseUIRef->Live()->EnableChangeNicknameButton(gameState.NicknameSet == 1);
    pauseUIRef->Live()->EnableCloudSync(gameState.CloudSyncEnabled);
}

void UpdateLastSyncTimeTextCommand::Execute() {
    // Without a sync time the line is emptied, so that the label does not stand there alone.
    if (syncGameSaveStatus->LastSyncTime == kNoTime) return pauseUIRef->Live()->SetLastSyncTimeText("");
    pauseUIRef->Live()->SetLastSyncTimeText(localizationModelRef->Get()->GetText("pause-last-sync") + " " +
                                            FormatSyncTime(syncGameSaveStatus->LastSyncTime));
}

void GetCurrentHospitalCommand::Execute() {
    const auto login = loginModelRef->Get();
    const std::string hospitalId = login ? login->Profile.HospitalID.value_or("") : "";
    // Neither a missing login nor an empty id starts a request, and the menu keeps what it shows.
    if (hospitalId.empty()) return;

    const auto show = [this](bool succeeded, const HospitalModel& hospital) {
        // The menu may have closed by the time the answer comes, so it is looked up again here.
        if (const auto pauseUI = pauseUIRef->Live(); succeeded && pauseUI) pauseUI->SetHospital(hospital.name);
    };
    userService->GetHospital(hospitalId, {this, show});
}

void UpdatePauseUIFromUserProfileCommand::Execute() {
    IPauseUI& pauseUI = *pauseUIRef->Live();
    const LoginModel& login = *loginModelRef->Get();
    const LocalizationModel& texts = *localizationModelRef->Get();
    const bool loggedIn = login.RegisteredUser();

    // An absent code and an empty one are treated alike: both offer registration, and just then is
    // the last argument true.
    if (const std::string studyCode = login.Profile.StudyCode.value_or(""); !studyCode.empty()) {
        pauseUI.SetStudyButtonText(texts.GetText("pause-studycode"), studyCode, false);
    } else {
        pauseUI.SetStudyButtonText(texts.GetText("register-studycode"), texts.GetText("register-studycode-information"),
                                   true);
    }
    // A guest's username is replaced by an empty text, so the constant never reaches the screen.
    pauseUI.SetLoginButtonText(loggedIn, texts.GetText(loggedIn ? "pause-logout" : "pause-login"),
                               login.Username == SessionInfo::GUEST_USERNAME ? "" : login.Username);
    pauseUI.SetProfileInfo(loggedIn, !Global<Reachability>().IsVerified(), login.Profile);
    pauseUI.SetCloudSyncAvailable(loggedIn);
}

void SetCloudSyncEnabledCommand::Execute() {
    GameStateModel& gameState = *gameStateRef->Get();
    gameState.CloudSyncEnabled = *enabled;
    // Turning sync off sets the reminder; turning it on leaves the reminder as it was.
    if (!*enabled) gameState.CloudSyncReminder = true;
    pauseUIRef->Live()->EnableCloudSync(*enabled);
}

void SetSubmitUsageStatsInGameStateCommand::Execute(bool submit) {
    // The session takes the choice even when no game state is loaded.
    SessionInfo::SetSubmitUsageStats(submit);
    if (const auto gameState = gameStateRef->Get()) gameState->SubmitUsageStats = submit;
}

void SetPauseScreenProcessingCommand::Execute(bool visible) {
    pauseUIRef->Live()->SetProcessingVisible(visible);
}

}  // namespace wf
