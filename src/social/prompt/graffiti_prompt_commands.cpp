#include "social/prompt/graffiti_prompt_commands.h"

#include "engine/ui/rect_transform.h"
#include "framework/ui/ui_commands.h"
#include "graffiti/surface/wall.h"
#include "social/prompt/graffiti_prompt_ui.h"

namespace wf {

void InstantiateGraffitiPromptUICommand::Execute() {
    ICanvasUI& canvas = *canvasUIRef->Get();
    const auto view = InstantiateViewToCanvasLayer(*context, canvas, "Views/UI/GraffitiPromptUI", CanvasLayer::UI);
    view->GetComponent<GraffitiPromptUIView>()->SetPosition(canvas.ScreenToCanvas(tappedPointStatus->ScreenPosition),
                                                            canvas.GetRectTransform().LocalRect());
}

void SetGraffitiPromptProcessingVisibleCommand::Execute(bool visible) {
    graffitiPromptUIRef->Get()->SetProcessingVisible(visible);
}

void AbortIfGraffitiPromptProcessingVisibleCommand::Execute() {
    const auto prompt = graffitiPromptUIRef->Live();
    if (prompt && prompt->ProccesingVisible()) Abort();
}

}  // namespace wf
