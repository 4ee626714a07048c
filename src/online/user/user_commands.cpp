#include "online/user/user_commands.h"

#include "engine/core/global.h"
#include "engine/net/reachability.h"
#include "gamedata/session/session_info.h"
#include "online/backend/backend_info.h"
#include "online/user/online_user_service.h"

namespace wf {
namespace {

constexpr float kMaxReachabilityWaitSeconds = 5;

/// An error or a mismatch is no verdict: the next probe may still get through.
bool IsReachabilitySettled() {
    const ReachabilityStatus status = Global<Reachability>().Status();
    return status == ReachabilityStatus::Verified || status == ReachabilityStatus::Offline;
}

LoginModel GuestLogin() {
    return {.Status = LoginStatus::GUEST, .Username = std::string(SessionInfo::GUEST_USERNAME)};
}

LoginModel OfflineLogin() {
    BackendInfo::SetAppToken(TokenCache::RestoreToken());
    const std::optional<Token>& token = BackendInfo::AppToken();
    return BackendInfo::IsTokenValid(token) ? LoginOf(*token, LoginStatus::USER_OFFLINE) : LoginModel();
}

}  // namespace

void AutoLoginCommand::ExecuteOverTime() {
    if (IsReachabilitySettled()) return LogIn(Global<Reachability>().IsVerified());
    StartRoutine(WaitForReachability());
}

Routine AutoLoginCommand::WaitForReachability() {
    co_await WaitForEndOfFrame();
    if (!Global<Reachability>().IsVerified()) Global<Reachability>().ForceReverification();
    for (float elapsed = 0; elapsed < kMaxReachabilityWaitSeconds && !IsReachabilitySettled();) {
        elapsed += Time::DeltaTime();
        co_await NextFrame();
    }
    LogIn(Global<Reachability>().IsVerified());
}

void AutoLoginCommand::LogIn(bool hasInternet) {
    if (SessionInfo::Guest() && !SessionInfo::PlayerWantsToRegister()) return OnLoggedIn(GuestLogin());

    const LoginStatus status = loginModelRef->Get() ? loginModelRef->Get()->Status : LoginStatus::NONE;
    if (status == LoginStatus::GUEST) {
        createNewUserEvent->Dispatch();
        return Release();
    }
    if (status == LoginStatus::LOGOUT) return OnLoggedIn({});
    if (!hasInternet) return OnLoggedIn(OfflineLogin());
    if (!BackendInfo::PlayerPrefsRememberMe()) return OnLoggedIn({});

    loginProcessStartedEvent->Dispatch();
    userService->AutoLogin({this, &AutoLoginCommand::OnLoggedIn});
}

void AutoLoginCommand::OnLoggedIn(LoginModel login) {
    loginModelRef->Set(std::make_shared<LoginModel>(login));
    if (login.Status == LoginStatus::NONE) {
        loginProcessFailedEvent->Dispatch();
    } else {
        loginProcessFinishedEvent->Dispatch();
    }
    Release();
}

void GuestLoginCommand::Execute() {
    loginModelRef->Set(std::make_shared<LoginModel>(GuestLogin()));
    loginProcessFinishedEvent->Dispatch();
}

namespace {

/// The login went through but what follows it did not: the login panel that comes next says so, rather than nothing.
void Fail(UserLoginStatus& status, Signal<>& failed) {
    status.FailMessage = "failed";
    failed.Dispatch();
}

}  // namespace

void GetLikesCommand::ExecuteOverTime() {
    if (!loginModelRef->Get()->OnlineRegisteredUser()) return OnLikes(true, {});
    userService->GetLikes({this, &GetLikesCommand::OnLikes});
}

void GetLikesCommand::OnLikes(bool success, std::vector<PostLike> likes) {
    Release();
    if (!success) return Fail(*userLoginStatus, *getLikesFailedEvent);
    loginModelRef->Get()->PostLike = std::move(likes);
    getLikesFinishedEvent->Dispatch();
}

void GetProfileCommand::ExecuteOverTime() {
    if (!loginModelRef->Get()->OnlineRegisteredUser()) return OnProfile(true, {});
    userService->GetUserProfile({this, &GetProfileCommand::OnProfile});
}

void GetProfileCommand::OnProfile(bool success, UserProfileModel record) {
    Release();
    if (!success) return Fail(*userLoginStatus, *getProfileFailedEvent);
    loginModelRef->Get()->Profile = record.ToProfile();
    getProfileFinishedEvent->Dispatch();
}

void GetAllHospitalsCommand::ExecuteOverTime() {
    userService->GetAllHospitals({this, &GetAllHospitalsCommand::OnHospitals});
}

void GetAllHospitalsCommand::OnHospitals(bool success, std::vector<HospitalModel> hospitals) {
    if (success) {
        getHospitalsFinishedEvent->Dispatch(std::move(hospitals));
    } else {
        getHospitalsFailedEvent->Dispatch();
    }
    Release();
}

void AbortIfLoginIsNotCommand::Execute(LoginStatus status) {
    const auto login = loginModelRef->Get();
    if (!login || login->Status != status) Abort();
}

WF_COMPONENT(RegisteredUserCondition);

bool RegisteredUserCondition::Check() {
    const auto login = loginModelRef->Get();
    return MatchesTruth(UserIsRegistered, login && login->RegisteredUser());
}

}  // namespace wf
