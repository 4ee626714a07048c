/*
 * Creates views from templates, alone or on a canvas layer, and holds the command steps that wait
 * for animations or hide the keyboard.
 */
#include "framework/ui/ui_commands.h"

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/platform/keyboard.h"
#include "engine/scene/template.h"
#include "framework/ui/animated_widget.h"
#include "framework/ui/ui_hooks.h"

namespace wf {

Ptr<View> InstantiateUIView(IContext& context, const std::string& prefabPath, SceneObject* parent) {
    const auto view = InstantiateViewPrefab(context, prefabPath, parent);
    // Null is passed on to the caller, so only a view that was really built reaches the font hook.
    if (view) Global<UIHooks>().ReplaceFonts(view->Object());
    return view;
}

Ptr<View> InstantiateViewToCanvasLayer(IContext& context, ICanvasUI& canvas, const std::string& prefabPath,
                                       CanvasLayer layer) {
    return InstantiateUIView(context, prefabPath, canvas.GetLayer(layer));
}

void InstantiateViewToCanvasLayerCommand::Execute(const std::string& prefabPath, CanvasLayer layer) {
    // The reference must hold a live canvas here, because it is dereferenced at once.
    InstantiateViewToCanvasLayer(*context, *canvasUIRef->Live(), prefabPath, layer);
}

// The test comes before the first wait, so with nothing animating Release is reached without
// yielding a frame.
Routine WaitForUIAnimationsCommand::WaitForAnimations() {
    while (AnimatedWidget::IsAnyWidgetAnimating()) co_await NextFrame();
    Release();
}

void CloseKeyboardCommand::Execute() {
    Keyboard::Hide();
}

}  // namespace wf
