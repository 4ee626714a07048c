#pragma once

#include <string>

#include "framework/core/context_commands.h"
#include "framework/helpers/command_condition.h"
#include "framework/ui/canvas_ui.h"
#include "framework/ui/container_view.h"
#include "framework/ui/ui_view.h"

namespace wf {

/// Builds the view template at a resource path and gives its texts the language's font. For a path that holds none it
/// logs a line and gives null.
Ptr<View> InstantiateUIView(IContext& context, const std::string& prefabPath, SceneObject* parent = nullptr);

/// The same, on top of a layer. The view has its size there by the time that it is initialised.
Ptr<View> InstantiateViewToCanvasLayer(IContext& context, ICanvasUI& canvas, const std::string& prefabPath,
                                       CanvasLayer layer);

class InstantiateViewToCanvasLayerCommand : public CommandWith<std::string, CanvasLayer> {
    Inject<IContext> context{this, "context"};
    Inject<Ref<ICanvasUI>> canvasUIRef{this, "canvasUIRef"};

    void Execute(const std::string& prefabPath, CanvasLayer layer) override;
};

/// T is an `IUIView`. A holder that is empty, or whose view is already destroyed, is left alone.
template <class T>
class DestroyUIViewRefCommand : public CommandWith<UIDestroyMode> {
    Inject<Ref<T>> uiViewRef{this, "uiViewRef"};

    void Execute(UIDestroyMode mode) override {
        const auto view = uiViewRef->Live();
        if (view && mode == UIDestroyMode::Popout) view->PopoutAndDestroy();
        if (view && mode == UIDestroyMode::Instant) view->Destroy();
    }
};

/// T is an `IUIView`. Ends the chain while its view is open (`IsAvailable`) or while it is not (`IsUnavailable`).
template <class T>
class AbortIfUIViewRefCommand : public CommandWith<CommandCondition> {
    Inject<Ref<T>> uiViewRef{this, "uiViewRef"};

    void Execute(CommandCondition condition) override {
        if (MatchesPresence(condition, uiViewRef->Live() != nullptr)) Abort();
    }
};

/// Holds the chain while any widget animates, and not at all when none does.
class WaitForUIAnimationsCommand : public Command {
    void ExecuteOverTime() override { StartRoutine(WaitForAnimations()); }
    Routine WaitForAnimations();
};

class CloseKeyboardCommand : public Command {
    void Execute() override;
};

}  // namespace wf
