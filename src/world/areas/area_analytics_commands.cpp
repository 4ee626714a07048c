/*
 * Reports the player's place to the analytics, after boiling the title of the area's group down to
 * a plain name.
 */
#include "world/areas/area_analytics_commands.h"

#include <locale>

#include "analytics/analytics_service_sender.h"
#include "gamedata/localization/localization_model.h"
#include "gamedata/save/game_state_model.h"
#include "world/areas/area_statuses.h"

namespace wf {
namespace {

/// The letters of the group's English title.
std::string StreetName(const IArea& area, const LocalizationModel& texts) {
    const auto group = area.AreaGroup();
    std::string name = group && !group->NameKey().empty() ? texts.GetText(group->NameKey(), false, "English") : "";
    if (name.empty()) return "NoName";
    // The classic locale counts only A to Z as letters, so "Old Mill St. 5" becomes "OldMillSt".
    std::erase_if(name, [](char c) { return !std::isalpha(c, std::locale::classic()); });
    return name;
}

}  // namespace

void SetCurrentLocationAnalyticsCommand::Execute() {
    const auto gameState = gameStateRef->Get();
    // Without a game state there is no phase or block to report, so nothing is sent.
    if (!gameState) return;
    const IArea& area = *blockStatus->CurrentArea;
    AnalyticsServiceSender::SetCurrentLocation(gameState->CurrentPhase, gameState->CurrentBlock,
                                               StreetName(area, *localizationModelRef->Get()), area.Name());
}

}  // namespace wf
