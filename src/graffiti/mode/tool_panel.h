#pragma once

#include <vector>

#include "engine/core/math.h"
#include "framework/core/view.h"

namespace wf {

/// The main screen of graffiti mode: the tray of tools, and the undo, zoom and close buttons.
class IGraffitiToolUI : public virtual IView {
public:
    virtual void Show() = 0;
    /// The tray makes way while a drawer is open.
    virtual void SetMainButtonsVisible(bool visible) = 0;
    virtual void SetUndoInteractable(bool interactable) = 0;
    /// The panel's views leave their context at once; its object goes when it has slid away.
    virtual void AnimateOutAndDestroy() = 0;
    virtual void UpdateRecentColors(const std::vector<Color>& colors) = 0;
    /// Enables or disables the spray, brush, shape and tag buttons together.
    virtual void ToggleGraffitiToolsUI(bool enabled) = 0;
    /// The shape button, which opens the stencils too.
    virtual void EnableStickerButton() = 0;
    /// The spray and brush buttons.
    virtual void EnablePaintingButton() = 0;
    virtual void EnableTagButton() = 0;
};

class IGraffitiToolSprayButtonUI : public virtual IView {
public:
    virtual void UpdatePickedColor(Color color) = 0;
};

}  // namespace wf
