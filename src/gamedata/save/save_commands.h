#pragma once

#include "framework/core/command.h"
#include "framework/core/signal.h"

namespace wf {

class IGameStateService;
struct ApplicationTimeStatus;
struct GameStateModel;
struct LoginModel;

/// The player's save could not be read. It has been put aside and a new game has taken its place; the player has yet to
/// be told.
class UnreadableSaveEvent : public Signal<> {};
/// The player's save is there but cannot be opened. Nothing has replaced it, and the game goes no further.
class UnopenableSaveEvent : public Signal<> {};
/// The player's progress could not be stored, or can again be stored for another reason than the one told last.
class StorageTroubleEvent : public Signal<> {};
/// A painted wall's picture could not be read and has been put aside.
class UnreadableWallEvent : public Signal<> {};

/// Debug switches in the key-value store, which every build obeys at each load while they are not 0.
inline constexpr std::string_view kDeleteGameSaveOnStartKey = "DeleteGameSaveOnStart";
inline constexpr std::string_view kDeletePagesOnStartKey = "DeletePagesOnStart";

/// Leaves a game state in the holder: the user's save, or a new game. A save that is there but cannot be opened is
/// neither: the holder stays as it was, the player is told, and the chain ends, so that no new game's paint or save
/// replaces the old game's.
class LoadGameStateCommand : public Command {
    Inject<IGameStateService> gameStateService{this, "gameStateService"};
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    Inject<Ref<LoginModel>> loginModelRef{this, "loginModelRef"};
    Inject<UnreadableSaveEvent> unreadableSaveEvent{this, "unreadableSaveEvent"};
    Inject<UnopenableSaveEvent> unopenableSaveEvent{this, "unopenableSaveEvent"};

    void Execute() override;
    void OnLoaded(std::shared_ptr<GameStateModel> gameState, bool success);
};

/// Stamps the state with the time and writes it as the user's save. Does nothing while nobody is logged in.
void SaveGameState(GameStateModel& gameState, IGameStateService& service, const LoginModel& login);

/// Does nothing before the first load. A failed write is logged and the chain goes on.
class SaveGameStateCommand : public Command {
    Inject<IGameStateService> gameStateService{this, "gameStateService"};
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    Inject<Ref<LoginModel>> loginModelRef{this, "loginModelRef"};

    void Execute() override;
};

/// As `SaveGameStateCommand`, but the files are written on a thread of their own, so that the frame does not wait for
/// the disk.
class SaveGameStateInBackgroundCommand : public Command {
    Inject<IGameStateService> gameStateService{this, "gameStateService"};
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    Inject<Ref<LoginModel>> loginModelRef{this, "loginModelRef"};

    void Execute() override;
};

/// Ends the chain while the last save could not be written, since what follows would reload the game from its older
/// file, or upload that file. With true, the player, who asked for what follows, is told again.
class AbortIfSaveFailedCommand : public CommandWith<bool> {
    Inject<StorageTroubleEvent> storageTroubleEvent{this, "storageTroubleEvent"};

    void Execute(bool tellAgain) override;
};

/// Moves the running stretch of play into the game state's total and starts the next one.
class SaveTimePlayedToGameStateCommand : public Command {
    Inject<ApplicationTimeStatus> timeStatus{this, "timeStatus"};
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};

    void Execute() override;
};

}  // namespace wf
