#pragma once

#include "graffiti/mode/drawer.h"
#include "graffiti/mode/panel_command.h"
#include "graffiti/mode/tool_panel.h"
#include "graffiti/surface/wall_commands.h"

namespace wf {

class IBrushSelectionUI;
class IGraffitiColorsUI;
class IGraffitiStencilsUI;
class ITagToolUI;

class ShowGraffitiToolCommand : public PanelCommand<IGraffitiToolUI> {
    void Apply(IGraffitiToolUI& panel) override { panel.Show(); }
};

class SetGraffitiMainButtonsVisibleCommand : public PanelCommand<IGraffitiToolUI, bool> {
    void Apply(IGraffitiToolUI& panel, bool visible) override { panel.SetMainButtonsVisible(visible); }
};

/// Enables or disables all four tools.
class SetupGraffitiUICommand : public PanelCommand<IGraffitiToolUI, bool> {
    void Apply(IGraffitiToolUI& panel, bool enabled) override { panel.ToggleGraffitiToolsUI(enabled); }
};

class EnableTagUICommand : public PanelCommand<IGraffitiToolUI> {
    void Apply(IGraffitiToolUI& panel) override { panel.EnableTagButton(); }
};

/// Undo is offered while any wall of the area has a stroke to take back.
class UpdateUndoInteractableCommand : public PanelCommand<IGraffitiToolUI> {
    Inject<Refs<IWall>> walls{this, "walls", Label::OfCurrentArea};

    void Apply(IGraffitiToolUI& panel) override;
};

/// Removes the drawers and the tag tool at once, and lets the tool panel slide away.
class DestroyGraffitiUICommand : public PanelCommand<IGraffitiToolUI> {
    Inject<Ref<IGraffitiColorsUI>> colorsUIRef{this, "colorsUIRef"};
    Inject<Ref<IGraffitiStencilsUI>> stencilsUIRef{this, "stencilsUIRef"};
    Inject<Ref<ITagToolUI>> tagToolUIRef{this, "tagToolUIRef"};
    Inject<Ref<IBrushSelectionUI>> brushSelectionUIRef{this, "brushSelectionUIRef"};

    void Apply(IGraffitiToolUI& panel) override;
};

}  // namespace wf
