#pragma once

#include "diagnostics/debug_signals.h"
#include "framework/core/command.h"
#include "framework/helpers/label.h"
#include "world/areas/area_commands.h"

// The debug panel's start, the jumps and page changes it asks for, and small commands for looking into a chain.
namespace wf {

class ICamera;
class ITestButtonUI;
class IWall;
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

/// Logs "Debug: " and the text.
class DebugCommand : public CommandWith<std::string> {
    void Execute(const std::string& text) override;
};

/// Logs the text with the frame number, to tell apart what happens in one frame from what waits for the next.
class DebugLogMessageCommand : public CommandWith<std::string> {
    void Execute(const std::string& text) override;
};

/// Would pause an editor; the game runs without one, so it does nothing.
class DebugBreakCommand : public Command {
    void Execute() override {}
};

/// Would clear an editor's console; the game runs without one, so it does nothing.
class DebugClearLogCommand : public Command {
    void Execute() override {}
};

/// Warns when more editable walls of the current area face the camera than the game means to show at once.
class DebugMaxWallsInViewCommand : public Command {
    Inject<Refs<IWall>> walls{this, "walls", Label::OfCurrentArea};
    Inject<Ref<ICamera>> cameraRef{this, "cameraRef"};

    void Execute() override;
};

/// Shows or hides the test button, when there is one.
class TestButtonActivationCommand : public CommandWith<bool, bool> {
    Inject<Ref<ITestButtonUI>> testButtonRef{this, "testButtonRef"};

    void Execute(bool visible, bool instant) override;
};

}  // namespace wf
