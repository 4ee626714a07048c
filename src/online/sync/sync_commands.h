#pragma once

#include "framework/core/command.h"

namespace wf {

class IGameStateService;
struct GameStateModel;
struct SyncGameSaveStatus;

class CreateDirectoriesIfNeededCommand : public Command {
    Inject<IGameStateService> gameStateService{this, "gameStateService"};

    void Execute() override;
};

class SetSyncGameSaveStatusManual : public Command {
    Inject<SyncGameSaveStatus> status{this, "status"};

    void Execute() override;
};

/// Ends the chain while the last sync lies ahead of the device's clock.
class AbortIfSyncTimeoutActiveCommand : public Command {
    Inject<SyncGameSaveStatus> status{this, "status"};

    void Execute() override;
};

class SetLastSyncTimeGameStateFromStatusCommand : public Command {
    Inject<SyncGameSaveStatus> status{this, "status"};
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};

    void Execute() override;
};

}  // namespace wf
