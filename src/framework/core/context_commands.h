#pragma once

#include <string>

#include "framework/core/command.h"
#include "framework/core/i_context.h"

// The commands behind the shortcuts of `ICommandBinder`. Each acts on the context that declared the response.
namespace wf::inline Corvane {

class ContextCommand : public Command {
protected:
    Inject<IContext> context{this, "context"};
};

template <class T>
class GotoStateCommand : public ContextCommand {
    void Execute() override { context->SetContextState<T>(); }
};

template <class T>
class AddContextCommand : public ContextCommand {
    void Execute() override { context->InstantiateContext<T>(true); }
};

template <class T>
class SwitchStateCommand : public ContextCommand {
    void Execute() override { context->SwitchContextState<T>(); }
};

template <class T>
class SwitchContextCommand : public ContextCommand {
    void Execute() override { context->Switch<T>(); }
};

class RemoveContextCommand : public ContextCommand {
    void Execute() override { context->Remove(true); }
};

/// Keeps a response from starting anything in a state that has been left meanwhile.
class AbortIfContextIsRemovedCommand : public ContextCommand {
    void Execute() override {
        if (context->IsRemoved()) Abort();
    }
};

template <class T>
class InstantiateViewCommand : public ContextCommand {
    void Execute() override { context->InstantiateView<T>(); }
};

/// Builds the view template at a resource path. For a path that holds none it logs a line and gives null.
Ptr<View> InstantiateViewPrefab(IContext& context, const std::string& prefabPath, SceneObject* parent = nullptr);

class InstantiateViewPrefabCommand : public CommandWith<std::string> {
    Inject<IContext> context{this, "context"};

    void Execute(const std::string& prefabPath) override { InstantiateViewPrefab(*context, prefabPath); }
};

template <class T>
class DestroyViewRefCommand : public Command {
    Inject<Ref<T>> viewRef{this, "viewRef"};

    void Execute() override {
        if (const auto view = viewRef->Live()) view->Destroy();
    }
};

namespace Internal {
void LogMissingSignal(TypeId type);
}

template <class T>
class DispatchSignalCommand : public Command {
    Inject<T> signal{this, "signal"};

    void Execute() override { signal ? signal->Dispatch() : Internal::LogMissingSignal(TypeId::Of<T>()); }
};

}  // namespace wf::inline Corvane
