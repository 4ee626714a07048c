#include "framework/ui/ui_commands.h"

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/platform/keyboard.h"
#include "engine/platform/movie_player.h"
#include "engine/scene/template.h"
#include "framework/ui/animated_widget.h"
#include "framework/ui/ui_hooks.h"

namespace wf {

Ptr<View> InstantiateUIView(IContext& context, const std::string& prefabPath, SceneObject* parent) {
    const auto view = InstantiateViewPrefab(context, prefabPath, parent);
    if (view) Global<UIHooks>().ReplaceFonts(view->Object());
    return view;
}

Ptr<View> InstantiateViewToCanvasLayer(IContext& context, ICanvasUI& canvas, const std::string& prefabPath,
                                       CanvasLayer layer) {
    return InstantiateUIView(context, prefabPath, canvas.GetLayer(layer));
}

void InstantiateViewToCanvasLayerCommand::Execute(const std::string& prefabPath, CanvasLayer layer) {
    InstantiateViewToCanvasLayer(*context, *canvasUIRef->Live(), prefabPath, layer);
}

void InstantiatePrefabToCanvasCommand::Execute(const std::string& prefabPath, CanvasLayer layer) {
    if (Instantiate(prefabPath, canvasUIRef->Live()->GetLayer(layer))) return;
    Log::Info("Can't instantiate prefab as no prefab is found at given path '{}'.", prefabPath);
}

Routine WaitForUIAnimationsCommand::WaitForAnimations() {
    while (AnimatedWidget::IsAnyWidgetAnimating()) co_await NextFrame();
    Release();
}

void CloseKeyboardCommand::Execute() {
    Keyboard::Hide();
}

void PlayMovieCommand::Execute(const std::string& path) {
    Global<PhoneServices>().MoviePlayer->PlayFullScreen(path);
}

}  // namespace wf
