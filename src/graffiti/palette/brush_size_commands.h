#pragma once

#include "graffiti/mode/drawer.h"
#include "graffiti/mode/graffiti_status_commands.h"
#include "graffiti/mode/tool_panel.h"
#include "graffiti/palette/brush_panel.h"

namespace wf {

class IBrush;
struct GameStateModel;

using SetBrushesUIVisibleCommand = SetDrawerVisibleCommand<IBrushSelectionUI>;

/// The quick selection over the spray button.
class SetBrushSelectionUIVisibleCommand : public PanelCommand<IQuickBrushSelectionUI, bool> {
    void Apply(IQuickBrushSelectionUI& panel, bool visible) override { visible ? panel.Show() : panel.Hide(); }
};

/// A saved index that the library does not have gives the first brush.
class SelectGameStateBrushSizeCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    Inject<BrushSizeTappedEvent> brushSizeTappedEvent{this, "brushSizeTappedEvent"};

    void Execute() override;
};

/// Also switches spraying on.
class SelectBrushSizeCommand : public PanelCommand<IBrushSelectionUI> {
    Inject<GraffitiStatus> graffitiStatus{this, "graffitiStatus"};
    Inject<Ref<IBrush>> brushRef{this, "brushRef"};
    InjectParameter<int> index{this, "index"};

    void Apply(IBrushSelectionUI& drawer) override;
};

class UpdateGameStateBrushSizeCommand : public Command {
    Inject<Ref<GameStateModel>> gameStateRef{this, "gameStateRef"};
    InjectParameter<int> index{this, "index"};

    void Execute() override;
};

}  // namespace wf
