/*
 * Carries out the debug panel's requests on the saved game state: jumps to a block or phase, and
 * changes to the journal's pages. Each command fetches the state when it executes and copes with
 * there being none: the jumps then do nothing, while the page commands abort. Two of the page
 * commands share CollectJournalPages, whose result tells them whether anything changed.
 */
#include "diagnostics/debug_commands.h"

#include "engine/ui/debug_panel.h"
#include "gamedata/save/game_state_model.h"

namespace wf {
namespace {

constexpr std::string_view kPanelFont = "Fonts/Files/Lato-Medium";

}  // namespace

bool CollectJournalPages(GameStateModel& gameState, bool firstOnly) {
    bool changed = false;
    for (const JournalModel::Page& page : gameState.Journal.Pages) {
        if (page->IsCollected) continue;
        page->IsCollected = true;
        // Only newly collected pages lose their stencil mark; pages skipped above keep theirs.
        // With pages collected, missing, missing, `firstOnly` changes just the second.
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
        // Read before the flags are cleared below, or nothing would ever count as changed. A
        // stencil mark alone is enough.
        changed = changed || page->IsCollected || page->IsStencilCollected;
        page->IsCollected = false;
        page->IsStencilCollected = false;
    }
    if (!changed) Abort();
}

}  // namespace wf
