#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/command.h"
#include "framework/core/i_context.h"

// The commands behind the shortcuts of `ICommandBinder`. Each acts on the context that declared the response.
namespace wf::inline Corvane {

/// A context that a command can make, and where it goes. For tools that walk the tables.
struct MadeContext {
    enum class Place {
        State,  ///< The state of the command's context.
        Child,  ///< Beside that state.
        Heir,   ///< In the place of the command's context.
    };

    Place Where;
    std::shared_ptr<Context> (*Create)();
};

namespace Internal {
template <class T>
std::shared_ptr<Context> MakeContext() {
    return std::shared_ptr<Context>(static_cast<Context*>(new T()));
}
}  // namespace Internal

class ContextCommand : public Command {
public:
    /// What the command can make, for tools that walk the tables.
    virtual std::vector<MadeContext> Makes() const { return {}; }
    /// A fresh instance of the view that the command makes, never attached, for tools that read its fields.
    virtual std::shared_ptr<View> NewView() const { return nullptr; }

protected:
    Inject<IContext> context{this, "context"};
};

template <class T>
class GotoStateCommand : public ContextCommand {
    std::vector<MadeContext> Makes() const override { return {{MadeContext::Place::State, &Internal::MakeContext<T>}}; }
    void Execute() override { context->SetContextState<T>(); }
};

template <class T>
class AddContextCommand : public ContextCommand {
    std::vector<MadeContext> Makes() const override { return {{MadeContext::Place::Child, &Internal::MakeContext<T>}}; }
    void Execute() override { context->InstantiateContext<T>(true); }
};

template <class T>
class SwitchStateCommand : public ContextCommand {
    std::vector<MadeContext> Makes() const override { return {{MadeContext::Place::State, &Internal::MakeContext<T>}}; }
    void Execute() override { context->SwitchContextState<T>(); }
};

template <class T>
class SwitchContextCommand : public ContextCommand {
    std::vector<MadeContext> Makes() const override { return {{MadeContext::Place::Heir, &Internal::MakeContext<T>}}; }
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

/// Leaves the key to a form or popup that lies over the context.
class AbortIfContextHasChildrenCommand : public ContextCommand {
    void Execute() override {
        if (!context->Children().empty()) Abort();
    }
};

/// Ends the chain unless the context's present state is of one of these classes.
template <class... States>
class AbortUnlessStateIsCommand : public ContextCommand {
    void Execute() override {
        const IContext* state = context->State();
        if (!state || state->IsRemoved() || !(dynamic_cast<const States*>(state) || ...)) Abort();
    }
};

/// Ends the chain while the context's present state is of one of these classes.
template <class... States>
class AbortIfStateIsCommand : public ContextCommand {
    void Execute() override {
        const IContext* state = context->State();
        if (state && !state->IsRemoved() && (dynamic_cast<const States*>(state) || ...)) Abort();
    }
};

template <class T>
class InstantiateViewCommand : public ContextCommand {
    std::shared_ptr<View> NewView() const override { return std::make_shared<T>(); }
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
