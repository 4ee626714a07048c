#pragma once

#include "framework/core/command.h"
#include "world/scenes/scene_signals.h"

// The city is one logic scene for each block and phase, with everything that can be played, and one visual scene for
// each phase, with what it looks like.
namespace wf {

class IBlock;
class IGlobalTriggersAndActors;
struct BlockStatus;
struct GameStateModel;

/// The chain does not wait for an unload; a load asked for later comes after it.
class UnloadLogicSceneCommand : public Command {
    Inject<BlockStatus> blockStatus{this, "blockStatus"};

    void Execute() override;
    Routine Unload();
};

/// Keeps the scene when the phase stays the same.
class UnloadVisualSceneCommand : public Command {
    Inject<BlockStatus> blockStatus{this, "blockStatus"};
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};

    void Execute() override;
    Routine Unload();
};

/// A load that fails ends the chain and dispatches `LoadSceneFailedEvent`.
class LoadGameStateSceneCommand : public Command {
protected:
    /// False, and the chain has been ended, when there is no game state to name a scene.
    bool RequireGameState();
    void Fail();

    Inject<BlockStatus> blockStatus{this, "blockStatus"};
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};

private:
    Inject<LoadSceneFailedEvent> loadSceneFailedEvent{this, "loadSceneFailedEvent"};
};

class LoadGameStateVisualSceneCommand : public LoadGameStateSceneCommand {
    void ExecuteOverTime() override;
    Routine Load(std::string name);
};

/// Takes the Central block in place of one that the phase lacks. Once the scene's views are in the context and its
/// actors have their records, the chain goes on, and then `SceneLoadedEvent` is dispatched.
class LoadGameStateLogicSceneCommand : public LoadGameStateSceneCommand {
    Inject<SceneLoadedEvent> sceneLoadedEvent{this, "sceneLoadedEvent"};
    Inject<IContext> context{this, "context"};
    Inject<Ref<IGlobalTriggersAndActors>> globalActorsRef{this, "globalActorsRef"};

    void ExecuteOverTime() override;
    Routine Load(std::string name);
    bool Adopt(const std::string& name);
};

/// Goes to Central: in the last visited phase, then in Normal, and after that it gives up and ends the chain.
class FallbackPhaseAndBlockCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};
    int attempts = 0;

    void Execute() override;
};

class LoadPhaseLightSettingsCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateModel{this, "gameStateModel"};

    void Execute() override;
};

/// Every actor finds what it drives and replays what it has done before.
class StartupActorsCommand : public Command {
    Inject<Ref<IGlobalTriggersAndActors>> globalActorsRef{this, "globalActorsRef"};
    Inject<Ref<IBlock>> blockRef{this, "blockRef"};

    void Execute() override;
};

/// The next loading curtain appears at once.
class SetOverrideFadeOutCommand : public Command {
    Inject<BlockStatus> blockStatus{this, "blockStatus"};

    void Execute() override;
};

class MarkLogicSceneAsVisitedCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};

    void Execute() override;
};

/// Unless the current area prevents it.
class MarkCurrentPhaseAsVisitedCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};
    Inject<BlockStatus> blockStatus{this, "blockStatus"};

    void Execute() override;
};

class MarkBlockAsVisitedCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateModelRef{this, "gameStateModelRef"};
    Inject<BlockStatus> blockStatus{this, "blockStatus"};

    void Execute() override;
};

}  // namespace wf
