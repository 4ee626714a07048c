/*
 * Looks through the canvas's Window layer for a path popup that is not already closing, closes the
 * first one found and aborts; without a layer or such a popup the chain goes on.
 */
#include "journal/path/journal_path_commands.h"

#include "engine/scene/scene_object.h"
#include "framework/ui/canvas_ui.h"
#include "journal/path/journal_path_category_popup_ui.h"

namespace wf {

void AbortAfterClosingPathPopupCommand::Execute() {
    const auto canvas = canvasRef->Live();
    const Ptr<SceneObject> layer = canvas ? canvas->GetLayer(CanvasLayer::Window) : nullptr;
    if (!layer) return;
    for (JournalPathCategoryPopupUI* popup : layer->GetComponentsInChildren<JournalPathCategoryPopupUI>()) {
        if (popup->IsClosing()) continue;
        popup->Close();
        return Abort();
    }
}

}  // namespace wf
