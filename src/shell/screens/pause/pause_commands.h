/*
 * Commands that PauseContext strings into its chains to draw the pause menu and to store its
 * switches. What they work on is injected, and the types are just declared ahead, so including
 * this header does not pull in the models or the menu's interface.
 */
#pragma once

#include "framework/core/context_commands.h"

namespace wf {

class IPauseUI;
class IUserService;
struct GameStateModel;
struct LocalizationModel;
struct LoginModel;
struct SyncGameSaveStatus;

// Needs both the menu and a loaded game state when it runs.
class UpdatePauseUIFromGameStateCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    Inject<Ref<IPauseUI>> pauseUIRef{this, "pauseUIRef"};

    void Execute() override;
};

class UpdateLastSyncTimeTextCommand : public Command {
    Inject<Ref<IPauseUI>> pauseUIRef{this, "pauseUIRef"};
    Inject<SyncGameSaveStatus> syncGameSaveStatus{this, "syncGameSaveStatus"};
    Inject<Ref<LocalizationModel>> localizationModelRef{this, "localizationModelRef"};

    void Execute() override;
};

/// Asks for the name of the player's hospital without holding its chain.
class GetCurrentHospitalCommand : public Command {
    Inject<Ref<LoginModel>> loginModelRef{this, "loginModelRef"};
    Inject<IUserService> userService{this, "userService"};
    Inject<Ref<IPauseUI>> pauseUIRef{this, "pauseUIRef"};

    void Execute() override;
};

// Needs the menu, the login and the texts together, and sets everything that depends on the login
// in one pass.
class UpdatePauseUIFromUserProfileCommand : public Command {
    Inject<Ref<IPauseUI>> pauseUIRef{this, "pauseUIRef"};
    Inject<Ref<LoginModel>> loginModelRef{this, "loginModelRef"};
    Inject<Ref<LocalizationModel>> localizationModelRef{this, "localizationModelRef"};

    void Execute() override;
};

class SetCloudSyncEnabledCommand : public Command {
    Inject<Ref<IPauseUI>> pauseUIRef{this, "pauseUIRef"};
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    // Comes with the signal that started the chain, whereas the CommandWith classes below get
    // their value where the chain is written.
    InjectParameter<bool> enabled{this, "enabled"};

    void Execute() override;
};

// Each value needs a chain of its own, which is why on and off are separate signals.
class SetSubmitUsageStatsInGameStateCommand : public CommandWith<bool> {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};

    void Execute(bool submit) override;
};

// Used with true just before LogoutEvent goes out.
class SetPauseScreenProcessingCommand : public CommandWith<bool> {
    Inject<Ref<IPauseUI>> pauseUIRef{this, "pauseUIRef"};

    void Execute(bool visible) override;
};

}  // namespace wf
