#pragma once

#include "framework/core/command.h"
#include "framework/core/view.h"
#include "shell/scenes/load_scene_signals.h"

namespace wf {

class ICanvasUI;
struct BlockStatus;

/// The curtain. It signals when it is wholly up and when it is wholly gone.
class ILoadSceneUIView : public virtual IView {
public:
    /// An instant curtain signals inside the call.
    virtual void Popup(bool instant) = 0;
    virtual void Popout() = 0;
};

class InstantiateLoadSceneUICommand : public Command {
    static constexpr const char* PREFAB_PATH = "Views/UI/SceneLoadUI";

    Inject<Ref<ICanvasUI>> canvasRef{this, "canvasRef"};
    Inject<IContext> context{this, "context"};

    void Execute() override;
};

// Without a curtain, these two signal all the same, so that the load still goes on.

/// Instant when there is no city to fade out of.
class PopupLoadSceneUICommand : public Command {
    Inject<Ref<ILoadSceneUIView>> loadSceneUIViewRef{this, "loadSceneUIViewRef"};
    Inject<LoadSceneUIPopupDoneEvent> doneEvent{this, "doneEvent"};
    Inject<BlockStatus> blockStatus{this, "blockStatus"};

    void Execute() override;
};

class PopoutLoadSceneUICommand : public Command {
    Inject<Ref<ILoadSceneUIView>> loadSceneUIViewRef{this, "loadSceneUIViewRef"};
    Inject<LoadSceneUIPopoutDoneEvent> doneEvent{this, "doneEvent"};

    void Execute() override;
};

}  // namespace wf
