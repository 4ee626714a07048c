#pragma once

#include "framework/core/command.h"
#include "gamedata/session/login_model.h"

// The steps of a sync that need no network.
namespace wf {

class IGameStateService;
class ISyncGameUI;
struct GameStateModel;
struct SyncGameSaveStatus;

class SyncStatusCommand : public Command {
protected:
    Inject<SyncGameSaveStatus> status{this, "status"};
};

/// A command that works on the files of the user who is logged in, and not on the game state in memory.
template <class... Parameters>
class LocalSaveCommand : public CommandWith<Parameters...> {
protected:
    const std::string& Username() const { return loginModelRef->Get()->Username; }

    Inject<IGameStateService> gameStateService{this, "gameStateService"};
    Inject<Ref<LoginModel>> loginModelRef{this, "loginModelRef"};
};

/// A new game when the user has no save; null when it cannot be read.
std::shared_ptr<GameStateModel> LoadLocalSave(IGameStateService& service, std::string_view username, bool temp = false);

class CreateDirectoriesIfNeededCommand : public Command {
    Inject<IGameStateService> gameStateService{this, "gameStateService"};

    void Execute() override;
};

class SetSyncGameSaveStatusManual : public SyncStatusCommand {
    void Execute() override;
};

/// Ends the chain while the last sync lies ahead of the device's clock.
class AbortIfSyncTimeoutActiveCommand : public SyncStatusCommand {
    void Execute() override;
};

class SetLastSyncTimeGameStateFromStatusCommand : public SyncStatusCommand {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};

    void Execute() override;
};

class SetCloudSyncCommand : public LocalSaveCommand<bool> {
    void Execute(bool enable) override;
};

class SetShowCloudReminderCommand : public LocalSaveCommand<bool> {
    void Execute(bool enable) override;
};

class ShowSyncConflictUICommand : public Command {
    Inject<Ref<ISyncGameUI>> syncGameUIRef{this, "syncGameUIRef"};

    void Execute() override;
};

class ShowCloudErrorCommand : public Command {
    Inject<Ref<ISyncGameUI>> syncGameUIRef{this, "syncGameUIRef"};

    void Execute() override;
};

}  // namespace wf
