/*
 * Applies a brush choice to the status, the drawer and the live brush, and keeps it in the save.
 * The saved brush is chosen again through the same signal that a tapped button sends.
 */
#include "graffiti/palette/brush_size_commands.h"

#include "analytics/analytics_service_sender.h"
#include "gamedata/save/game_state_model.h"
#include "graffiti/palette/palette_libraries.h"
#include "graffiti/palette/palette_signals.h"

namespace wf {

void SelectGameStateBrushSizeCommand::Execute() {
    const int saved = gameStateRef->Get()->BrushIndex;
    // With eight brushes, 7 is kept while 8 and -1 become 0. The at() in SelectBrushSizeCommand
    // would throw on such an index.
    const bool exists = saved >= 0 && saved < std::ssize(GraffitiBrushLibrary::Get()->Brushes);
    brushSizeTappedEvent->Dispatch(exists ? saved : 0);
}

void SelectBrushSizeCommand::Apply(IBrushSelectionUI& drawer) {
    graffitiStatus->BrushIndex = *index;
    graffitiStatus->SprayEnabled = true;
    drawer.UpdatePickedBrush(*index);
    brushRef->Live()->SetBrush(GraffitiBrushLibrary::Get()->Brushes.at(*index));
}

void UpdateGameStateBrushSizeCommand::Execute() {
    // The exchange stores the new index and returns the old one, so choosing the same brush again
    // is not reported.
    if (std::exchange(gameStateRef->Get()->BrushIndex, *index) != *index)
        AnalyticsServiceSender::SendNozzleSelected(*index);
}

}  // namespace wf
