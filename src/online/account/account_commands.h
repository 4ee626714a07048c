#pragma once

#include "framework/core/command.h"
#include "online/user/user_signals.h"

// The two moments at which the game changes hands.
namespace wf {

class IGameSaveSyncService;
class IGameStateService;
class IUserService;
struct BlockStatus;
struct GameStateModel;
struct LoginNoticeStatus;
struct SyncGameSaveStatus;
struct UITutorialStatus;

/// Lets a running upload end, and then forgets the player and all that this run knows of them. It does not hold its
/// chain.
class LogoutCommand : public Command {
    Inject<LogoutStartedEvent> logoutStartedEvent{this, "logoutStartedEvent"};
    Inject<LogoutFinishedEvent> logoutFinishedEvent{this, "logoutFinishedEvent"};
    Inject<Ref<LoginModel>> loginModelRef{this, "loginModelRef"};
    Inject<IUserService> userService{this, "userService"};
    Inject<IGameSaveSyncService> syncService{this, "syncService"};
    Inject<BlockStatus> blockStatus{this, "blockStatus"};
    Inject<UITutorialStatus> tutorialStatus{this, "tutorialStatus"};
    Inject<SyncGameSaveStatus> syncStatus{this, "syncStatus"};
    Inject<LoginNoticeStatus> loginNotice{this, "loginNotice"};

    void Execute() override;
    Routine LogOutWhenIdle();
};

/// Hands the game of a guest who has just logged in or registered to the account, unless that has a save on this
/// device. The files have moved when the chain goes on; the profile follows later.
class BindUserToGuestSaveCommand : public Command {
    Inject<IUserService> userService{this, "userService"};
    Inject<Ref<LoginModel>> loginModelRef{this, "loginModelRef"};
    Inject<IGameStateService> gameStateService{this, "gameStateService"};
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};

    void Execute() override;
    bool CanBind() const;
    void SendProfile();
    void MarkNicknameSet();
};

}  // namespace wf
