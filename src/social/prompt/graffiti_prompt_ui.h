#pragma once

#include "engine/core/math.h"
#include "framework/ui/ui_view.h"

namespace wf {

class AnimatedButton;
class AnimatedPanel;
class GraffitiPromptPoppedInEvent;
class GraffitiPromptRequestConfirmEvent;

class IGraffitiPromptUI : public virtual IUIView {
public:
    /// While this is set, the prompt can no longer be cancelled.
    virtual bool ProccesingVisible() const = 0;
    virtual void SetProcessingVisible(bool visible) = 0;
};

/// The bubble that offers to paint a tapped wall.
class GraffitiPromptUIView : public View, public IGraffitiPromptUI {
public:
    void Describe(Fields& f) override;
    void Initialize() override;

    /// Points the bubble at that place, as nearly as it can without leaving `canvas`.
    void SetPosition(Vec2 canvasPosition, const Rect& canvas);

    bool ProccesingVisible() const override { return processingVisual->IsActiveSelf(); }
    void SetProcessingVisible(bool visible) override { processingVisual->SetActive(visible); }
    void PopoutAndDestroy() override;

private:
    void OnPoppedIn();
    void OnPaintClicked();

    Inject<Ref<IGraffitiPromptUI>> graffitiPromptUIRef{this, "graffitiPromptUIRef"};
    Inject<GraffitiPromptPoppedInEvent> poppedInEvent{this, "poppedInEvent"};
    Inject<GraffitiPromptRequestConfirmEvent> requestConfirmEvent{this, "requestConfirmEvent"};

    Handle<AnimatedPanel> panel;
    Handle<AnimatedButton> button;
    Handle<SceneObject> processingVisual;
    bool isPoppedIn = false;
};

}  // namespace wf
