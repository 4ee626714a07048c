/*
 * These commands set the undo button from the state of the walls, and take down the painting
 * interface.
 */
#include "graffiti/tools/tool_commands.h"

#include "graffiti/palette/brush_panel.h"
#include "graffiti/palette/color_panel.h"
#include "graffiti/shapes/shape_panel.h"
#include "graffiti/shapes/tag_tool.h"
#include "graffiti/surface/wall.h"

namespace wf {

void UpdateUndoInteractableCommand::Apply(IGraffitiToolUI& panel) {
    // One wall with a stroke to revert is enough; when none is found, undo is switched off.
    panel.SetUndoInteractable(walls->Find([](const IWall& wall) { return wall.RevertAvailable(); }));
}

void DestroyGraffitiUICommand::Apply(IGraffitiToolUI& panel) {
    colorsUIRef->Live()->Remove();
    stencilsUIRef->Live()->Remove();
    tagToolUIRef->Live()->Remove();
    brushSelectionUIRef->Live()->Remove();
    panel.AnimateOutAndDestroy();
}

}  // namespace wf
