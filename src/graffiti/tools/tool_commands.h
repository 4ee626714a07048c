#pragma once

#include "graffiti/surface/wall_commands.h"
#include "graffiti/tools/drawer.h"
#include "graffiti/tools/panel_command.h"
#include "graffiti/tools/tool_panel.h"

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

/// T is an `IDrawerUI`.
template <class T>
class SetDrawerVisibleCommand : public PanelCommand<T, bool> {
    void Apply(T& drawer, bool visible) override { visible ? drawer.Show() : drawer.Hide(); }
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
