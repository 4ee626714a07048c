/*
 * Prepares journal data in the game state: whether the session uses the new prompts, and the list
 * of pages.
 */
#include "journal/journal_commands.h"

#include "gamedata/libraries/page_libraries.h"
#include "gamedata/save/game_state_model.h"
#include "gamedata/session/session_info.h"

namespace wf {

void SetSessionInfoNewPromptsFromGameStateCommand::Execute() {
    const auto gameState = gameStateRef->Get();
    if (!gameState) return;
    // The choice is written to the model before the session reads it.
    if (gameState->VisitedBlocks.empty()) gameState->NewPrompts = true;
    SessionInfo::SetNewPrompts(gameState->NewPrompts);
}

void PopulateJournalCommand::Execute() {
    gameStateRef->Get()->Journal.Populate(pageMetaLibraryRef->Get()->PageMetaModels);
}

}  // namespace wf
