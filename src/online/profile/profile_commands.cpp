/*
 * Carries out what the profile forms ask for: some commands push a state to the live form, others
 * change the account's profile. A change starts from a full copy of the login's profile, alters
 * the fields of one form and goes through Send, whose answer updates the login, raises the form's
 * finished or failed event and releases the waiting chain.
 */
#include "online/profile/profile_commands.h"

#include "gamedata/save/game_state_model.h"
#include "online/profile/profile_views.h"
#include "online/user/user_service.h"

namespace wf {
namespace {

// An empty value means that the form did not supply the field, so the old one stays. No field can
// be emptied this way.
void ReplaceUnlessEmpty(std::optional<std::string>& field, const std::string& value) {
    if (!value.empty()) field = value;
}

}  // namespace

void ChangeProfileCommand::Send(const UserProfileModel& record) {
    // The record is captured by value, as the caller's local is gone by the time the answer comes.
    const auto onDone = [this, record](bool success) {
        // The login takes the record first, so that whoever hears the finished event already reads
        // the new profile. Release comes last, on success and failure alike, or the chain would
        // stay held.
        if (success) Login().Profile = record.ToProfile();
        OnAnswer(success);
        Release();
    };
    userService->UpdateUserProfile(record, {this, onDone});
}

void UpdateInfoCommand::ExecuteOverTime() {
    startedEvent->Dispatch();
    UserProfileModel record = CurrentRecord();
    ReplaceUnlessEmpty(record.birthDay, info->DayBirth);
    ReplaceUnlessEmpty(record.birthMonth, info->MonthBirth);
    ReplaceUnlessEmpty(record.birthYear, info->YearBirth);
    ReplaceUnlessEmpty(record.hospital, info->HospitalID);
    ReplaceUnlessEmpty(record.illness, info->Illness);
    Send(record);
}

void UpdateInfoCommand::OnAnswer(bool success) {
    success ? finishedEvent->Dispatch() : failedEvent->Dispatch();
}

void SetUpdateProfileProcessingCommand::Execute(bool visible) {
    updateProfileRef->Live()->SetProcessingVisible(visible);
}

void SetCurrentNicknameCommand::Execute() {
    const LoginModel& login = *loginModelRef->Get();
    GameStateModel& gameState = *gameStateRef->Get();
    if (login.OnlineRegisteredUser()) gameState.Nickname = login.Profile.Nickname;
    nicknameUIRef->Live()->SetCurrentNickname(gameState.Nickname.value_or(""));
}

void UpdateNicknameCommand::ExecuteOverTime() {
    startedEvent->Dispatch();
    gameStateRef->Get()->Nickname = *newNickname;
    // Nothing is sent for this player, so no answer will come: the branch has to raise the
    // finished event and release the chain itself.
    if (!Login().OnlineRegisteredUser()) {
        finishedEvent->Dispatch();
        return Release();
    }

    UserProfileModel record = CurrentRecord();
    record.nickname = *newNickname;
    Send(record);
}

void UpdateNicknameCommand::OnAnswer(bool success) {
    if (!success) return failedEvent->Dispatch();
    gameStateRef->Get()->NicknameSet = 1;
    finishedEvent->Dispatch();
}

void ShowNicknameProcessFailedWarningCommand::Execute() {
    nicknameUIRef->Live()->ShowFailedWarning();
}

void SetCurrentStudyCodeCommand::Execute() {
    studyCodeUIRef->Live()->SetCurrentStudyCode(loginModelRef->Get()->Profile.StudyCode.value_or(""));
}

void CheckStudyCodeCommand::Execute() {
    // The code is copied into the callback, so the event carries the text that was checked,
    // whatever the parameter holds by then.
    const auto announce = [this, code = *newStudyCode](bool isAvailable) {
        isAvailable ? availableEvent->Dispatch(code) : unavailableEvent->Dispatch();
    };
    if (newStudyCode->empty()) return announce(true);
    userService->CheckStudyCodeAvailability(*newStudyCode, {this, announce});
}

void UpdateStudyCodeCommand::ExecuteOverTime() {
    startedEvent->Dispatch();
    UserProfileModel record = CurrentRecord();
    record.studyCode = *code;
    Send(record);
}

void UpdateStudyCodeCommand::OnAnswer(bool success) {
    success ? finishedEvent->Dispatch() : failedEvent->Dispatch();
}

void SetStudyCodeUnavailableWarningVisibleCommand::Execute(bool unavailable) {
    studyCodeUIRef->Live()->SetStudyCodeUnavailableWarningVisible(unavailable);
}

void ShowStudyCodeProcessFailedWarningCommand::Execute() {
    studyCodeUIRef->Live()->ShowFailedWarning();
}

void SetHospitalOptionsCommand::Execute() {
    hospitalUIRef->Live()->SetHospitals(*hospitals);
}

void SetHospitalLoadingVisibleCommand::Execute(bool visible) {
    hospitalUIRef->Live()->SetLoadingVisible(visible);
}

}  // namespace wf
