#include "social/prompt/graffiti_prompt_ui.h"

#include "engine/ui/rect_transform.h"
#include "framework/helpers/view_helper.h"
#include "framework/ui/animated_button.h"
#include "framework/ui/animated_panel.h"
#include "social/prompt/graffiti_prompt_signals.h"

namespace wf {

WF_COMPONENT(GraffitiPromptUIView);

void GraffitiPromptUIView::Describe(Fields& f) {
    f("panel", panel);
    f("button", button);
    f("processingVisual", processingVisual);
}

void GraffitiPromptUIView::Initialize() {
    graffitiPromptUIRef->Set(this);
    Listen(panel->PoppedInSignal, this, &GraffitiPromptUIView::OnPoppedIn);
    Listen(button->ClickSignal, this, &GraffitiPromptUIView::OnPaintClicked);
    SetProcessingVisible(false);
}

void GraffitiPromptUIView::SetPosition(Vec2 canvasPosition, const Rect& canvas) {
    RectTransform& rect = *GetComponent<RectTransform>();
    const Rect bubble = rect.LocalRect();
    rect.SetAnchoredPosition(glm::clamp(canvasPosition, canvas.Min() - bubble.Min(), canvas.Max() - bubble.Max()));
}

void GraffitiPromptUIView::PopoutAndDestroy() {
    isPoppedIn = false;
    panel->PopOut(true);
    ViewHelper::RemoveViewComponent(*this);
}

void GraffitiPromptUIView::OnPoppedIn() {
    isPoppedIn = true;
    poppedInEvent->Dispatch();
}

void GraffitiPromptUIView::OnPaintClicked() {
    if (isPoppedIn) requestConfirmEvent->Dispatch();
}

}  // namespace wf
