/*
 * Fades the loading curtain in and out and signals when each fade is over. The view registers
 * itself in a shared reference, through which the commands find it. Its two signals carry the load
 * onward, so the commands dispatch them themselves when no curtain is there.
 */
#include "shell/scenes/load_scene_ui.h"

#include "engine/animation/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/core/coroutine_helper.h"
#include "framework/ui/ui_commands.h"
#include "gamedata/build/build_parameters.h"
#include "world/areas/area_statuses.h"

namespace wf {
namespace {

class LoadSceneUIView : public View, public ILoadSceneUIView {
public:
    void Describe(Fields& f) override {
        f("background", background);
        f("foreground", foreground);
        f("buildNumber", buildNumber);
    }

    void Initialize() override {
        loadSceneUIRef->Set(this);
        buildNumber->SetText(BuildVersion::Detailed());
    }

    void Popup(bool instant) override {
        if (instant) {
            background->SetAlpha(1);
            foreground->SetAlpha(1);
            return loadSceneUIPopupDoneEvent->Dispatch();
        }
        // The background covers the city before the spinner and texts are fully in; Popout
        // reverses the order.
        FadeInTurn(background, foreground, 1).OnComplete({this, [this] { loadSceneUIPopupDoneEvent->Dispatch(); }});
    }

    void Popout() override {
        FadeInTurn(foreground, background, 0).OnComplete({this, [this] { loadSceneUIPopoutDoneEvent->Dispatch(); }});
    }

private:
    /// Gives the tween that ends last.
    static Tween FadeInTurn(CanvasGroup* first, CanvasGroup* second, float alpha) {
        // The first fade runs from 0 to 1 s, the second from 0.5 to 1.5 s. The returned tween is
        // the last to end only while the fades are equally long, or the first ends by 1.5 s.
        constexpr float kFadeSeconds = 1;
        constexpr float kHeadStartSeconds = 0.5f;
        Tween::Alpha(first, alpha, kFadeSeconds);
        return Tween::Alpha(second, alpha, kFadeSeconds).SetDelay(kHeadStartSeconds);
    }

    Inject<LoadSceneUIPopupDoneEvent> loadSceneUIPopupDoneEvent{this, "loadSceneUIPopupDoneEvent"};
    Inject<LoadSceneUIPopoutDoneEvent> loadSceneUIPopoutDoneEvent{this, "loadSceneUIPopoutDoneEvent"};
    Inject<Ref<ILoadSceneUIView>> loadSceneUIRef{this, "loadSceneUIRef"};

    Handle<CanvasGroup> background;
    /// The spinner, the caption and the build number.
    Handle<CanvasGroup> foreground;
    Handle<Text> buildNumber;
};

}  // namespace

WF_COMPONENT(LoadSceneUIView);

void InstantiateLoadSceneUICommand::Execute() {
    InstantiateViewToCanvasLayer(*context, *canvasRef->Get(), PREFAB_PATH, CanvasLayer::SceneLoad);
}

void PopupLoadSceneUICommand::Execute() {
    // Reading the override also clears it, curtain or not, so it holds for one load.
    const bool isOverridden = std::exchange(blockStatus->OverrideFadeOutWhenSwitching, false);
    const auto curtain = loadSceneUIViewRef->Live();
    curtain ? curtain->Popup(isOverridden || blockStatus->LoadedVisualSceneName.empty()) : doneEvent->Dispatch();
}

void PopoutLoadSceneUICommand::Execute() {
    if (const auto curtain = loadSceneUIViewRef->Live()) return curtain->Popout();
    // Waiting a frame lets the remaining SceneLoadedEvent chains run before the signal goes out.
    CoroutineHelper::DelayFrame({this, [this] { doneEvent->Dispatch(); }});
}

}  // namespace wf
