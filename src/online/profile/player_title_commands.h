#pragma once

#include "framework/core/command.h"
#include "online/user/user_records.h"
#include "progression/titles/player_title.h"

namespace wf {

class GameStateCurrentPlayerTitleChangedEvent;
class IUserService;
struct GameStateModel;
struct LoginModel;

/// Wears the chosen title. A registered player's profile takes it too, but only a profile that the portal really gave:
/// the blank one of an offline start would wipe every other field of the account. The game state is saved later.
class UpdatePlayerTitleCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    Inject<Ref<LoginModel>> loginModelRef{this, "loginModelRef"};
    Inject<IUserService> userService{this, "userService"};
    Inject<GameStateCurrentPlayerTitleChangedEvent> titleChangedEvent{this, "titleChangedEvent"};
    InjectParameter<PlayerTitle> title{this, "title"};

    void Execute() override;

    /// Kept while it is out, as the portal's answer is not waited for.
    UserProfileModel sentProfile;
};

}  // namespace wf
