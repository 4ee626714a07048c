/*
 * Watches for the swipe that opens the debug panel, and gives the panel's options a way into the
 * game. Many methods only dispatch an injected signal and leave the work to whoever listens;
 * others call a service or edit the game state directly. Game state and login may be missing, so
 * the methods that need one fetch it through GameState() or Login() and check it at the time of
 * the call.
 */
#include "diagnostics/debug_input_view.h"

#include "progression/titles/title_signals.h"

#include <algorithm>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "engine/ui/debug_panel.h"
#include "gamedata/build/build_parameters.h"
#include "gamedata/save/game_state_model.h"
#include "gamedata/save/user_files.h"
#include "gamedata/session/login_model.h"
#include "graffiti/surface/wall.h"
#include "online/profile/profile_signals.h"
#include "online/user/user_records.h"
#include "online/user/user_service.h"
#include "online/user/user_signals.h"
#include "phone/photos/photo_feed_service.h"
#include "social/notifications/notification_service.h"
#include "social/sharedwalls/shared_wall_signals.h"
#include "world/focus/abri.h"

namespace wf {

WF_COMPONENT(DebugInputView);

void DebugInputView::Describe(Fields& f) {
    f("distanceToOpen", distanceToOpen);
}

void DebugInputView::Update() {
    const auto touches = Input::Touches();
    const auto down = std::ranges::count_if(touches, &Touch::IsDown);
    // Exactly three fingers count. Lifting one, adding a fourth or having the panel open throws
    // away the distance so far, so a swipe can't be put together from separate touches.
    if (down != 3 || DebugPanel::IsVisible() || !BuildParameters::DebugBuild()) {
        distanceDown = 0;
        return;
    }
    // The count above guarantees that a finger is found. Upward movement is positive and takes
    // back what was gained: with the limit at -100, steps of -40, -40 and -30 give -110 and open
    // the panel, while exactly -100 does not yet.
    distanceDown += std::ranges::find_if(touches, &Touch::IsDown)->Delta.y;
    if (distanceDown >= distanceToOpen) return;
    distanceDown = 0;
    DebugPanel::Show(true);
}

void DebugInputView::GoToPhase(const std::string& phase) {
    goToPhaseDebugInputEvent->Dispatch(phase);
}

void DebugInputView::GoToBlock(const std::string& block) {
    goToBlockDebugInputEvent->Dispatch(block);
}

void DebugInputView::GoToBlockInPhase(const std::string& block, const std::string& phase) {
    goToBlockAndPhaseDebugInputEvent->Dispatch({block, phase});
}

void DebugInputView::GiveXP(int amount) {
    // The reason `none` marks XP that no deed in the game has earned.
    increaseXPEvent->Dispatch(amount, XPModel::Reason::none);
}

void DebugInputView::FindNextPage() {
    findNextPageDebugInputEvent->Dispatch();
}

void DebugInputView::CollectAllPages() {
    collectAllPagesDebugInputEvent->Dispatch();
}

void DebugInputView::LoseAllPages() {
    loseAllPagesDebugInputEvent->Dispatch();
}

void DebugInputView::Logout() {
    logoutEvent->Dispatch();
}

void DebugInputView::TestBillboards() {
    const Ptr<LoginModel> login = Login();
    // The photo service is an optional injection, so it is checked along with the login.
    if (!login || !photoFeedService) return;
    photoFeedService->LoadBillboards(*login, {this, [this](bool success, std::shared_ptr<Texture> image) {
                                                  if (!success) return;
                                                  // The shelters are looked up when the picture
                                                  // arrives, not when it is requested, and all of them
                                                  // share the one texture. After a failure they keep
                                                  // what they show.
                                                  for (IAbri& abri : *abriRefs) abri.DisplayImage(image);
                                              }});
}

void DebugInputView::TestSharedWallNotification() {
    std::vector<std::string> ids;
    for (IWall& wall : *walls)
        if (wall.IsShared()) ids.push_back(wall.Id());
    // Sent even when no wall is shared; listeners then get an empty list.
    sharedWallUnlockedEvent->Dispatch(std::move(ids));
}

void DebugInputView::UpdatePlayerTitle(PlayerTitle title) {
    changePlayerTitleClickedEvent->Dispatch(title);
}

void DebugInputView::TalkedToHospitalGuardian() {
    finishedTalkingToHospitalGuardianEvent->Dispatch();
}

void DebugInputView::DeleteLocalTextures() {
    const Path folder = Files::DataFolder() / UserFiles::TEXTURE_FOLDER;
    // A missing folder is only logged, and the jump below happens either way. Without a game state
    // the files are still removed, but there is no phase to jump to.
    if (Files::Exists(folder)) {
        Files::RemoveAll(folder);
    } else {
        Log::Info("No textures to delete.");
    }
    if (const Ptr<GameStateModel> gameState = GameState()) GoToPhase(gameState->CurrentPhase);
}

void DebugInputView::DeleteSharedWalls() {
    // Empties the list of ids in the game state; the walls of the loaded scenes are not touched
    // here.
    if (const Ptr<GameStateModel> gameState = GameState()) gameState->SharedWallModel.SharedWallIds.clear();
}

void DebugInputView::GetAllHospitals() {
    userService->GetAllHospitals({this, [](bool success, const std::vector<HospitalModel>& hospitals) {
                                      // The list is read only after a success; a failure ends with
                                      // this one line.
                                      if (!success) return Log::Info("GetAllHospitals - hospitals is null");
                                      Log::Info("GetAllHospitals - Count {}", hospitals.size());
                                      for (const HospitalModel& hospital : hospitals) {
                                          Log::Info("{} - {}", hospital.id, hospital.name);
                                      }
                                  }});
}

void DebugInputView::SetStudyCode(const std::string& code) {
    const Ptr<LoginModel> login = Login();
    if (!login) return;
    // The update sends a whole profile, so it starts from the login's and replaces just the study
    // code. The login's own profile is not changed here.
    UserProfileModel profile = UserProfileModel::From(login->Profile);
    profile.studyCode = code;
    userService->UpdateUserProfile(
        profile, {this, [](bool success) { Log::Info("Study code updated = {}", success ? "True" : "False"); }});
}

void DebugInputView::UpdateUserProfile() {
    // Each value is a literal, so nothing of the login's profile is read or mixed in.
    UserProfileModel profile{.birthMonth = "03",
                             .birthDay = "04",
                             .birthYear = "1970",
                             .location = "debuglocation",
                             .hospital = "debughospital",
                             .illness = "debugillness",
                             .personalURL = "debugpersonalurl",
                             .passwordRecoveryQuestion = "debugquestions",
                             .passwordRecoveryAnswer = "debuganswers",
                             .defaultFeed = "1",
                             .studyCode = "debugstudycode",
                             .nickname = "debugnickname",
                             .playerTitle = 1,
                             // Meant to replace the account's profile, which the service otherwise refuses.
                             .IsFetched = true};
    userService->UpdateUserProfile(
        profile, {this, [](bool success) { Log::Info("Updated user profile {}", success ? "True" : "False"); }});
}

Ptr<GameStateModel> DebugInputView::GameState() const {
    // Asked for anew on each call and not kept, so the result follows a state that is loaded or
    // replaced later.
    return gameStateRef->Get();
}

Ptr<LoginModel> DebugInputView::Login() const {
    return loginModelRef->Get();
}

}  // namespace wf
