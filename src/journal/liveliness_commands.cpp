#include "journal/liveliness_commands.h"

#include "gamedata/save/game_state_model.h"
#include "world/ambient/window_light.h"
#include "world/audio/audio_view.h"

namespace wf {
namespace {

/// 0 in a block without pages.
float CollectedShare(const GameStateModel& gameState) {
    const auto pages = gameState.Journal.GetProgressInBlock(gameState.CurrentPhase, gameState.CurrentBlock);
    return pages.Max > 0 ? static_cast<float>(pages.Current) / static_cast<float>(pages.Max) : 0;
}

}  // namespace

void EnableWindowsCommand::Execute() {
    const auto windowLight = windowLightRef->Live();
    if (windowLight) windowLight->SetPercentageWindowsActive(CollectedShare(*gameStateModelRef->Get()));
}

void UpdateCitySoundCommand::Execute() {
    AudioView::Instance()->UpdateCityLayers(CollectedShare(*gameStateModelRef->Get()));
}

}  // namespace wf
