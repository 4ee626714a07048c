#pragma once

#include <vector>

#include "framework/core/command.h"
#include "online/profile/profile_signals.h"
#include "online/user/user_records.h"

// A form can be closed while its request is out. The profile then still follows the answer, and the form's own steps
// do not run, since its state no longer responds.
namespace wf {

class IHospitalUI;
class INicknameUI;
class IStudyCodeUI;
class IUpdateProfileUI;
class IUserService;
struct GameStateModel;

/// Sends a changed copy of the profile, which replaces the login's once the portal has taken it.
class ChangeProfileCommand : public Command {
protected:
    LoginModel& Login() const { return *loginModelRef->Get(); }
    UserProfileModel CurrentRecord() const { return UserProfileModel::From(Login().Profile); }
    /// Calls `OnAnswer` later, and then releases the chain.
    void Send(const UserProfileModel& record);
    virtual void OnAnswer(bool success) = 0;

private:
    Inject<Ref<LoginModel>> loginModelRef{this, "loginModelRef"};
    Inject<IUserService> userService{this, "userService"};
};

class UpdateInfoCommand : public ChangeProfileCommand {
    Inject<UpdateInfoProcessStartedEvent> startedEvent{this, "startedEvent"};
    Inject<UpdateInfoProcessFinishedEvent> finishedEvent{this, "finishedEvent"};
    Inject<UpdateInfoProcessFailedEvent> failedEvent{this, "failedEvent"};
    InjectParameter<UserInfo> info{this, "info"};

    void ExecuteOverTime() override;
    void OnAnswer(bool success) override;
};

class SetUpdateProfileProcessingCommand : public CommandWith<bool> {
    Inject<Ref<IUpdateProfileUI>> updateProfileRef{this, "updateProfileRef"};

    void Execute(bool visible) override;
};

/// An online player's nickname is the profile's, which then also replaces the one in the game state.
class SetCurrentNicknameCommand : public Command {
    Inject<Ref<LoginModel>> loginModelRef{this, "loginModelRef"};
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    Inject<Ref<INicknameUI>> nicknameUIRef{this, "nicknameUIRef"};

    void Execute() override;
};

/// The game state takes the nickname whatever the portal says. Only an online player's is sent.
class UpdateNicknameCommand : public ChangeProfileCommand {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    Inject<UpdateNicknameProcessStartedEvent> startedEvent{this, "startedEvent"};
    Inject<UpdateNicknameProcessFinishedEvent> finishedEvent{this, "finishedEvent"};
    Inject<UpdateNicknameProcessFailedEvent> failedEvent{this, "failedEvent"};
    InjectParameter<std::string> newNickname{this, "newNickname"};

    void ExecuteOverTime() override;
    void OnAnswer(bool success) override;
};

class ShowNicknameProcessFailedWarningCommand : public Command {
    Inject<Ref<INicknameUI>> nicknameUIRef{this, "nicknameUIRef"};

    void Execute() override;
};

class SetCurrentStudyCodeCommand : public Command {
    Inject<Ref<LoginModel>> loginModelRef{this, "loginModelRef"};
    Inject<Ref<IStudyCodeUI>> studyCodeUIRef{this, "studyCodeUIRef"};

    void Execute() override;
};

/// Does not hold its chain. An empty code is available without asking.
class CheckStudyCodeCommand : public Command {
    Inject<IUserService> userService{this, "userService"};
    Inject<StudyCodeAvailableEvent> availableEvent{this, "availableEvent"};
    Inject<StudyCodeUnavailableEvent> unavailableEvent{this, "unavailableEvent"};
    InjectParameter<std::string> newStudyCode{this, "newStudyCode"};

    void Execute() override;
};

class UpdateStudyCodeCommand : public ChangeProfileCommand {
    Inject<UpdateStudyCodeProcessStartedEvent> startedEvent{this, "startedEvent"};
    Inject<UpdateStudyCodeProcessFinishedEvent> finishedEvent{this, "finishedEvent"};
    Inject<UpdateStudyCodeProcessFailedEvent> failedEvent{this, "failedEvent"};
    InjectParameter<std::string> code{this, "code"};

    void ExecuteOverTime() override;
    void OnAnswer(bool success) override;
};

class SetStudyCodeUnavailableWarningVisibleCommand : public CommandWith<bool> {
    Inject<Ref<IStudyCodeUI>> studyCodeUIRef{this, "studyCodeUIRef"};

    void Execute(bool unavailable) override;
};

class ShowStudyCodeProcessFailedWarningCommand : public Command {
    Inject<Ref<IStudyCodeUI>> studyCodeUIRef{this, "studyCodeUIRef"};

    void Execute() override;
};

class SetHospitalOptionsCommand : public Command {
    Inject<Ref<IHospitalUI>> hospitalUIRef{this, "hospitalUIRef"};
    InjectParameter<std::vector<HospitalModel>> hospitals{this, "hospitals"};

    void Execute() override;
};

class SetHospitalLoadingVisibleCommand : public CommandWith<bool> {
    Inject<Ref<IHospitalUI>> hospitalUIRef{this, "hospitalUIRef"};

    void Execute(bool visible) override;
};

}  // namespace wf
