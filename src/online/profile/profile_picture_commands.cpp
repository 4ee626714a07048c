/*
 * Changes the worn profile picture, grants the default ones and lets a chain close open profile
 * popups before it does anything else. The first two work on the shared game state and leave it as
 * it is when there is nothing to change.
 */
#include "online/profile/profile_picture_commands.h"

#include <algorithm>

#include "framework/core/context.h"
#include "gamedata/save/game_state_model.h"
#include "online/profile/profile_popups.h"
#include "online/profile/profile_signals.h"

namespace wf {

void BindProfilePopups(Context& root) {
    root.Bind<ChangeProfilePictureClickedEvent>();
    root.Bind<ClosePopupClickedEvent>();
    root.Bind<GameStateCurrentProfilePictureChangedEvent>();
    root.Bind<FinishedTalkingToHospitalGuardianEvent>();
}

void UpdateProfilePictureCommand::Execute() {
    GameStateModel& gameState = *gameStateRef->Get();
    if (gameState.CurrentProfilePicture == *index) return;
    gameState.CurrentProfilePicture = *index;
    pictureChangedEvent->Dispatch();
}

void UnlockDefaultProfilePicturesCommand::Execute() {
    GameStateModel& gameState = *gameStateRef->Get();
    const auto has = [](const std::vector<int>& list, int index) {
        return std::find(list.begin(), list.end(), index) != list.end();
    };
    // Running this again adds nothing. With 0 and 2 already unlocked, 1, 3 and 4 are appended to
    // the unlocked list, in that order.
    for (int index = 0; index < kDefaultPictures; ++index) {
        if (has(gameState.UnlockedProfilePictures, index)) continue;
        gameState.UnlockedProfilePictures.push_back(index);
        if (!has(gameState.NewProfilePictures, index)) gameState.NewProfilePictures.push_back(index);
    }
}

void AbortAfterClosingProfilePopupsCommand::Execute() {
    bool closed = false;
    if (const auto picture = pictureRef->Live()) {
        picture->Destroy();
        closed = true;
    }
    if (const auto title = titleRef->Live()) {
        title->Destroy();
        closed = true;
    }
    // With no popup open the chain goes on to its next step.
    if (closed) Abort();
}

}  // namespace wf
