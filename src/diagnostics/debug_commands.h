#pragma once

#include "diagnostics/debug_signals.h"
#include "framework/core/command.h"
#include "world/areas/area_commands.h"

// The debug panel's start, and the jumps and page changes it asks for.
namespace wf {

struct GameStateModel;

/// Marks pages collected without their stencils, in journal order: the first that is not collected yet, or all.
/// False when every page was collected already.
bool CollectJournalPages(GameStateModel& gameState, bool firstOnly);

/// The panel's font is the one of the game's body text.
class InitializeDebugPanelCommand : public Command {
    void Execute() override;
};

/// The current phase becomes the last visited one, then the payload becomes current.
class UpdateGameStatePhaseCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    InjectParameter<std::string> phase{this, "phase"};

    void Execute() override;
};

/// The debug jump's name for setting the current block from the payload.
class UpdateGameStateBlockCommand : public SetGameStateBlockCommand {};

class UpdateGameStateBlockAndPhaseCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    InjectParameter<DebugBlockAndPhase> target{this, "target"};

    void Execute() override;
};

// The page commands abort when they change nothing, so that the scenes are loaded again only for a change.

/// The first page in journal order that is not collected becomes collected, without its stencil.
class FindNextPageDebugCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};

    void Execute() override;
};

class CollectAllPagesDebugCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};

    void Execute() override;
};

/// No page stays collected, nor its stencil; answers are kept.
class LoseAllPagesDebugCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};

    void Execute() override;
};

}  // namespace wf
