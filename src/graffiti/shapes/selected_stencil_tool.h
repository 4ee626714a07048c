#pragma once

#include "framework/core/view.h"
#include "framework/helpers/label.h"
#include "graffiti/mode/panel_command.h"

namespace wf {

class AnimatedButton;
class CanvasGroup;
class DeleteStencilButtonTappedEvent;
class ICamera;
class ICanvasUI;
class ITransformable;
class PlaceStickerButtonTappedEvent;
class RectTransform;

/// The frame round the stencil or sticker that is being placed, and the buttons beside it.
class ISelectedStencilToolUI : public virtual IView {
public:
    /// The frame and the buttons.
    virtual void SetVisible(bool visible) = 0;
    /// Only a sticker has a place button.
    virtual void SetSticker(bool isSticker) = 0;
    virtual void SetButtonsVisible(bool visible) = 0;
    /// While the selection can still be placed or deleted.
    virtual bool AreButtonsShown() const = 0;
};

class SelectedStencilToolUIView : public View, public ISelectedStencilToolUI {
public:
    void Describe(Fields& f) override;
    void Initialize() override;
    void Dispose() override;

    void SetVisible(bool visible) override;
    void SetSticker(bool isSticker) override;
    void SetButtonsVisible(bool visible) override;
    bool AreButtonsShown() const override;

private:
    void LateUpdate() override;
    void ShowHelp(bool show);
    void Frame(const ITransformable& selected);
    void PlaceButtons();

    Inject<DeleteStencilButtonTappedEvent> deleteSelectedStencilTappedEvent{this, "deleteSelectedStencilTappedEvent"};
    Inject<PlaceStickerButtonTappedEvent> placeStickerButtonTappedEvent{this, "placeStickerButtonTappedEvent"};
    Inject<Ref<ICamera>> cameraRef{this, "cameraRef"};
    Inject<Ref<ICanvasUI>> canvasRef{this, "canvasRef"};
    Inject<Ref<ISelectedStencilToolUI>> selectedStencilToolUIRef{this, "selectedStencilToolUIRef"};
    Inject<Ref<ITransformable>> selectedTransformableRef{this, "selectedTransformableRef", Label::Selected};

    /// Anchored at the centre, like `buttonContainer`. Both start inactive, as does `help`.
    Handle<RectTransform> outline;
    Handle<RectTransform> buttonContainer;
    /// A child of the outline, which the buttons follow.
    Handle<SceneObject> buttonAnchor;
    Handle<AnimatedButton> deleteButton;
    Handle<AnimatedButton> placeButton;
    /// Says for a while how to move, scale and turn.
    Handle<CanvasGroup> help;
    /// Canvas units added to the frame's width and height.
    float padding = 0;
};

class SetSelectedStencilToolUIVisibleCommand : public PanelCommand<ISelectedStencilToolUI, bool> {
    void Apply(ISelectedStencilToolUI& tool, bool visible) override { tool.SetVisible(visible); }
};

class SetSelectedStencilToolUIStickerCommand : public PanelCommand<ISelectedStencilToolUI, bool> {
    void Apply(ISelectedStencilToolUI& tool, bool isSticker) override { tool.SetSticker(isSticker); }
};

class DisablePlacementButtons : public PanelCommand<ISelectedStencilToolUI> {
    void Apply(ISelectedStencilToolUI& tool) override { tool.SetButtonsVisible(false); }
};

}  // namespace wf
