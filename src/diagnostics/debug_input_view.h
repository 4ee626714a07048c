#pragma once

#include <string>

#include "diagnostics/debug_signals.h"
#include "framework/core/view.h"
#include "gamedata/signals/xp_signals.h"
#include "progression/titles/player_title.h"

namespace wf {

class IAbri;
class IWall;
class SharedWallUnlockedEvent;
class INotificationService;
class IPhotoFeedService;
class IUserService;
class FinishedTalkingToHospitalGuardianEvent;
class LogoutEvent;
class ChangePlayerTitleClickedEvent;
struct GameStateModel;
struct LoginModel;

/// Opens the debug panel on a swipe of three fingers downwards, in debug builds, and does for the panel's options
/// what needs the game's models, services and signals. Release builds have it too; there it does nothing.
class DebugInputView : public View {
public:
    void Describe(Fields& f) override;

    void GoToPhase(const std::string& phase);
    void GoToBlock(const std::string& block);
    void GoToBlockInPhase(const std::string& block, const std::string& phase);
    void GiveXP(int amount);
    void FindNextPage();
    void CollectAllPages();
    void LoseAllPages();
    void Logout();
    /// As choosing the title in the profile.
    void UpdatePlayerTitle(PlayerTitle title);
    /// Fetches the billboard picture afresh, whenever it was last fetched, and puts it on every shelter.
    void TestBillboards();
    /// Tells of every shareable wall of the loaded scenes as if another player had just painted it.
    void TestSharedWallNotification();

    // Offered for a tester's own code; no option calls them.

    /// Then the scenes are loaded again, as a jump to the current phase does.
    void DeleteLocalTextures();
    void DeleteSharedWalls();
    void TalkedToHospitalGuardian();
    void GetAllHospitals();
    void SetStudyCode(const std::string& code);
    /// Sends a fixed profile of test values over the account's own.
    void UpdateUserProfile();

    /// Null before the game state is loaded, or without a login.
    Ptr<GameStateModel> GameState() const;
    Ptr<LoginModel> Login() const;
    IUserService& UserService() { return *userService; }
    INotificationService& NotificationService() { return *notificationService; }

private:
    void Update() override;

    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    Inject<Ref<LoginModel>> loginModelRef{this, "loginModelRef"};
    Inject<IUserService> userService{this, "userService"};
    Inject<INotificationService> notificationService{this, "notificationService"};
    Inject<IPhotoFeedService> photoFeedService{this, "photoFeedService", Optional};
    Inject<Refs<IAbri>> abriRefs{this, "abriRefs"};
    Inject<Refs<IWall>> walls{this, "walls"};
    Inject<SharedWallUnlockedEvent> sharedWallUnlockedEvent{this, "sharedWallUnlockedEvent"};
    Inject<GoToPhaseDebugInputEvent> goToPhaseDebugInputEvent{this, "goToPhaseDebugInputEvent"};
    Inject<GoToBlockDebugInputEvent> goToBlockDebugInputEvent{this, "goToBlockDebugInputEvent"};
    Inject<GoToBlockAndPhaseDebugInputEvent> goToBlockAndPhaseDebugInputEvent{this, "goToBlockAndPhaseDebugInputEvent"};
    Inject<FindNextPageDebugInputEvent> findNextPageDebugInputEvent{this, "findNextPageDebugInputEvent"};
    Inject<CollectAllPagesDebugInputEvent> collectAllPagesDebugInputEvent{this, "collectAllPagesDebugInputEvent"};
    Inject<LoseAllPagesDebugInputEvent> loseAllPagesDebugInputEvent{this, "loseAllPagesDebugInputEvent"};
    Inject<IncreaseXPEvent> increaseXPEvent{this, "increaseXPEvent"};
    Inject<LogoutEvent> logoutEvent{this, "logoutEvent"};
    Inject<ChangePlayerTitleClickedEvent> changePlayerTitleClickedEvent{this, "changePlayerTitleClickedEvent"};
    Inject<FinishedTalkingToHospitalGuardianEvent> finishedTalkingToHospitalGuardianEvent{
        this, "finishedTalkingToHospitalGuardianEvent"};

    /// Screen pixels that the first of three fingers has moved, upwards positive, since they were all down.
    float distanceDown = 0;
    /// The panel opens once `distanceDown` is below this.
    float distanceToOpen = -100;
};

}  // namespace wf
