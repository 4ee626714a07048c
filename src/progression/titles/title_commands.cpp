/*
 * Registers the title signals in the root context and lets a command grant the path titles for the
 * current game state.
 */
#include "progression/titles/title_commands.h"

#include "framework/core/context.h"
#include "gamedata/save/game_state_model.h"
#include "progression/titles/title_signals.h"

namespace wf {

void BindTitles(Context& root) {
    root.Bind<ChangePlayerTitleClickedEvent>();
    root.Bind<GameStateCurrentPlayerTitleChangedEvent>();
}

void CheckPathRewardsCommand::Execute() {
    PathHelper::GrantPathTitles(*gameStateRef->Get());
}

}  // namespace wf
