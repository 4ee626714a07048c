/*
 * Decides whether a new title may be announced and fills the popup with it. The two guard commands
 * abort when the moment is wrong, while the filling command answers a missing title or popup with
 * a signal, so that whoever listens can move on.
 */
#include "progression/my_progress/my_progress_commands.h"

#include <algorithm>

#include "engine/core/log.h"
#include "framework/core/context.h"
#include "gamedata/localization/localization_model.h"
#include "gamedata/save/game_state_model.h"
#include "progression/my_progress/my_progress_popup.h"
#include "progression/titles/player_title.h"
#include "tutorial/tutorial.h"

namespace wf {

void BindMyProgress(Context& root) {
    root.Bind<MyProgressRewardEvent>();
    root.Bind<OpenMyProgressEvent>();
    root.Bind<MyProgressRewardSkippedEvent>();
}

void AbortIfNoNewTitleCommand::Execute() {
    // A single unfinished tutorial stops the announcement; with no tutorials registered the loop
    // lets it pass.
    for (const IUITutorialObject& tutorial : *tutorials) {
        if (!tutorial.IsCompleted()) return Abort();
    }
    const GameStateModel& gameState = *gameStateRef->Get();
    if (gameState.NewPlayerTitles.empty()) return Abort();
    if (std::ranges::find(gameState.VisitedBlocks, "downtown") == gameState.VisitedBlocks.end()) Abort();
}

void RewardNewTitleCommand::Execute() {
    const GameStateModel& gameState = *gameStateRef->Get();
    const auto popup = popupRef->Live();
    if (gameState.NewPlayerTitles.empty() || !popup) {
        Log::Warning("There is no new title to announce.");
        skippedEvent->Dispatch();
        return;
    }
    // The title is only read: the game state is const here, so the entry stays in the list after
    // this command.
    const int title = gameState.NewPlayerTitles.front();
    popup->OnLevelUpProgress(localizationRef->Shared(), PathHelper::GetCategory(static_cast<PlayerTitle>(title)),
                             PlayerTitleHelper::FormatKey(title));
}

void AbortIfMyProgressRewardIsPoppingInCommand::Execute() {
    if (const auto popup = popupRef->Live(); popup && popup->IsPoppingIn()) Abort();
}

}  // namespace wf
