#include "diagnostics/debug_commands.h"

#include "engine/ui/debug_panel.h"
#include "gamedata/save/game_state_model.h"

namespace wf {
namespace {

constexpr std::string_view kPanelFont = "Fonts/Files/Lato-Medium";

}  // namespace

void CollectJournalPages(GameStateModel& gameState, bool firstOnly) {
    for (const JournalModel::Page& page : gameState.Journal.Pages) {
        if (page->IsCollected) continue;
        page->IsCollected = true;
        page->IsStencilCollected = false;
        if (firstOnly) return;
    }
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
    if (const Ptr<GameStateModel> gameState = gameStateRef->Get()) CollectJournalPages(*gameState, true);
}

void LoseAllPagesDebugCommand::Execute() {
    const Ptr<GameStateModel> gameState = gameStateRef->Get();
    if (!gameState) return;
    for (const JournalModel::Page& page : gameState->Journal.Pages) {
        page->IsCollected = false;
        page->IsStencilCollected = false;
    }
}

}  // namespace wf
