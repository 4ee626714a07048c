#include "diagnostics/debug_commands.h"

#include "diagnostics/test_button.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/ui/debug_panel.h"
#include "gamedata/build/build_parameters.h"
#include "gamedata/save/game_state_model.h"
#include "graffiti/surface/wall.h"
#include "graffiti/surface/wall_commands.h"
#include "world/camera/camera_view.h"

namespace wf {
namespace {

constexpr int kMaxWallsInView = 2;
constexpr std::string_view kPanelFont = "Fonts/Files/Lato-Medium";

}  // namespace

bool CollectJournalPages(GameStateModel& gameState, bool firstOnly) {
    bool changed = false;
    for (const JournalModel::Page& page : gameState.Journal.Pages) {
        if (page->IsCollected) continue;
        page->IsCollected = true;
        page->IsStencilCollected = false;
        changed = true;
        if (firstOnly) break;
    }
    return changed;
}

void InitializeDebugPanelCommand::Execute() {
    DebugPanel::Initialize(kPanelFont);
}

void UpdateGameStatePhaseCommand::Execute() {
    if (const Ptr<GameStateModel> gameState = gameStateRef->Get()) gameState->SetCurrentPhase(*phase);
}

void UpdateGameStateBlockAndPhaseCommand::Execute() {
    const Ptr<GameStateModel> gameState = gameStateRef->Get();
    if (!gameState) return;
    gameState->CurrentBlock = target->Block;
    gameState->SetCurrentPhase(target->Phase);
}

void FindNextPageDebugCommand::Execute() {
    const Ptr<GameStateModel> gameState = gameStateRef->Get();
    if (!gameState || !CollectJournalPages(*gameState, true)) Abort();
}

void CollectAllPagesDebugCommand::Execute() {
    const Ptr<GameStateModel> gameState = gameStateRef->Get();
    if (!gameState || !CollectJournalPages(*gameState, false)) Abort();
}

void LoseAllPagesDebugCommand::Execute() {
    const Ptr<GameStateModel> gameState = gameStateRef->Get();
    if (!gameState) return Abort();
    bool changed = false;
    for (const JournalModel::Page& page : gameState->Journal.Pages) {
        changed = changed || page->IsCollected || page->IsStencilCollected;
        page->IsCollected = false;
        page->IsStencilCollected = false;
    }
    if (!changed) Abort();
}

void DebugCommand::Execute(const std::string& text) {
    if (BuildParameters::DebugBuild()) Log::Info("Debug: {}", text);
}

void DebugLogMessageCommand::Execute(const std::string& text) {
    if (BuildParameters::DebugBuild()) Log::Info("{} f.{}", text, Time::FrameCount());
}

void DebugMaxWallsInViewCommand::Execute() {
    const Ptr<ICamera> camera = cameraRef->Get();
    if (!camera) return;
    int count = 0;
    for (int index = 0; index < walls->Count(); ++index) {
        const IWall& wall = (*walls)[index];
        if (!wall.NotEditable() && IsFacingWall(*camera, wall)) ++count;
    }
    if (count > kMaxWallsInView) {
        Log::Warning("Current {} walls in view exceed the max amount of {}.", count, kMaxWallsInView);
    }
}

void TestButtonActivationCommand::Execute(bool visible, bool instant) {
    if (const Ptr<ITestButtonUI> button = testButtonRef->Live()) button->SetVisible(visible, instant);
}

}  // namespace wf
