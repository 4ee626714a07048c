#pragma once

#include "framework/core/command.h"
#include "framework/helpers/command_condition.h"
#include "framework/helpers/condition.h"
#include "gamedata/session/login_model.h"
#include "online/user/user_signals.h"

namespace wf {

class IUserService;

/// Logs in whoever played last: as a guest, online with the cached token, or offline while that token lasts.
class AutoLoginCommand : public Command {
    Inject<Ref<LoginModel>> loginModelRef{this, "loginModelRef"};
    Inject<IUserService> userService{this, "userService"};
    Inject<LoginProcessStartedEvent> loginProcessStartedEvent{this, "loginProcessStartedEvent"};
    Inject<LoginProcessFinishedEvent> loginProcessFinishedEvent{this, "loginProcessFinishedEvent"};
    Inject<LoginProcessFailedEvent> loginProcessFailedEvent{this, "loginProcessFailedEvent"};
    Inject<CreateNewUserEvent> createNewUserEvent{this, "createNewUserEvent"};

    void ExecuteOverTime() override;
    Routine WaitForReachability();
    void LogIn(bool hasInternet);
    void OnLoggedIn(LoginModel login);
};

class GuestLoginCommand : public Command {
    Inject<Ref<LoginModel>> loginModelRef{this, "loginModelRef"};
    Inject<LoginProcessFinishedEvent> loginProcessFinishedEvent{this, "loginProcessFinishedEvent"};

    void Execute() override;
};

/// Anyone but an online user gets none, without a request.
class GetLikesCommand : public Command {
    Inject<Ref<LoginModel>> loginModelRef{this, "loginModelRef"};
    Inject<IUserService> userService{this, "userService"};
    Inject<GetLikesFinishedEvent> getLikesFinishedEvent{this, "getLikesFinishedEvent"};
    Inject<GetLikesFailedEvent> getLikesFailedEvent{this, "getLikesFailedEvent"};
    Inject<UserLoginStatus> userLoginStatus{this, "userLoginStatus"};

    void ExecuteOverTime() override;
    void OnLikes(bool success, std::vector<PostLike> likes);
};

/// Anyone but an online user gets a blank one, without a request.
class GetProfileCommand : public Command {
    Inject<Ref<LoginModel>> loginModelRef{this, "loginModelRef"};
    Inject<IUserService> userService{this, "userService"};
    Inject<GetProfileFinishedEvent> getProfileFinishedEvent{this, "getProfileFinishedEvent"};
    Inject<GetProfileFailedEvent> getProfileFailedEvent{this, "getProfileFailedEvent"};
    Inject<UserLoginStatus> userLoginStatus{this, "userLoginStatus"};

    void ExecuteOverTime() override;
    void OnProfile(bool success, UserProfileModel record);
};

class GetAllHospitalsCommand : public Command {
    Inject<IUserService> userService{this, "userService"};
    Inject<GetHospitalsFinishedEvent> getHospitalsFinishedEvent{this, "getHospitalsFinishedEvent"};
    Inject<GetHospitalsFailedEvent> getHospitalsFailedEvent{this, "getHospitalsFailedEvent"};

    void ExecuteOverTime() override;
    void OnHospitals(bool success, std::vector<HospitalModel> hospitals);
};

class AbortIfLoginIsNotCommand : public CommandWith<LoginStatus> {
    Inject<Ref<LoginModel>> loginModelRef{this, "loginModelRef"};

    void Execute(LoginStatus status) override;
};

/// Lets content tell registered players, online or not, from guests. Set to a presence, it never holds.
class RegisteredUserCondition : public Condition {
public:
    void Describe(Fields& f) override { f("userIsRegistered", UserIsRegistered); }
    bool Check() override;

private:
    Inject<Ref<LoginModel>> loginModelRef{this, "loginModelRef"};

    CommandCondition UserIsRegistered = CommandCondition::IsTrue;
};

}  // namespace wf
