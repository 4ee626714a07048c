#pragma once

#include "framework/core/command.h"

namespace wf {

class GameStateCurrentProfilePictureChangedEvent;
class IEditPlayerTitlePopupUI;
class IEditProfilePicturePopupUI;
struct GameStateModel;

/// The profile popups' signals, for the whole game.
void BindProfilePopups(Context& root);

/// Wears the chosen picture. It stays on the device, and is saved with the game state later.
class UpdateProfilePictureCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    Inject<GameStateCurrentProfilePictureChangedEvent> pictureChangedEvent{this, "pictureChangedEvent"};
    InjectParameter<int> index{this, "index"};

    void Execute() override;
};

/// Every player has the first five pictures; each one newly had is marked new.
class UnlockDefaultProfilePicturesCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};

    void Execute() override;

public:
    static constexpr int kDefaultPictures = 5;
};

/// Closes an open profile popup at once, and then ends the chain: the back key closes one layer at a time.
class AbortAfterClosingProfilePopupsCommand : public Command {
    Inject<Ref<IEditProfilePicturePopupUI>> pictureRef{this, "pictureRef"};
    Inject<Ref<IEditPlayerTitlePopupUI>> titleRef{this, "titleRef"};

    void Execute() override;
};

}  // namespace wf
