#pragma once

#include <map>
#include <typeindex>

#include "framework/core/context_commands.h"

namespace wf::inline Corvane {

namespace Internal {

struct BoundInstance {
    std::shared_ptr<void> Instance;
    std::shared_ptr<AbstractSignal> AsSignal;

    template <class T>
    static BoundInstance Of(const std::shared_ptr<T>& instance) {
        if constexpr (std::derived_from<T, AbstractSignal>) {
            return {instance, instance};
        } else {
            return {instance, nullptr};
        }
    }

    // Signals share one deleter and one control block, which keeps hundreds of them quick to compile.
    static BoundInstance OfSignal(void* instance, AbstractSignal* signal);

    template <class T, class U = T>
    static BoundInstance Make() {
        if constexpr (std::derived_from<T, AbstractSignal>) {
            T* signal = new U();
            return OfSignal(signal, signal);
        } else {
            T* const asKey = new U();
            return {std::shared_ptr<void>(static_cast<void*>(asKey), &Delete<T, U>), nullptr};
        }
    }

    template <class T, class U>
    static void Delete(void* instance) {
        delete static_cast<U*>(static_cast<T*>(instance));
    }
};

struct SignalType {
    TypeId Id;
    BoundInstance (*Create)();
};

template <std::derived_from<AbstractSignal> T>
inline constexpr SignalType kSignalType{TypeId::Of<T>(), &BoundInstance::Make<T>};

}  // namespace Internal

/// Adds to the response that an `On` or `OnChild` began.
class ICommandBinder {
public:
    explicit ICommandBinder(Internal::SignalResponse& response) : response(response) {}

    /// The compiler checks the arguments against the command's parameters.
    template <class T, class... Args>
    ICommandBinder& Do(const Args&... arguments) {
        T* command = new T();
        command->SetParameters(arguments...);
        return Append(command);
    }

    template <class T>
    ICommandBinder& GotoState() {
        return Do<GotoStateCommand<T>>();
    }
    template <class T>
    ICommandBinder& SwitchState() {
        return Do<SwitchStateCommand<T>>();
    }
    template <class T>
    ICommandBinder& InstantiateView() {
        return Do<InstantiateViewCommand<T>>();
    }
    template <class T>
    ICommandBinder& Dispatch() {
        return Do<DispatchSignalCommand<T>>();
    }
    template <class T>
    ICommandBinder& SwitchContext() {
        return Do<SwitchContextCommand<T>>();
    }
    template <class T>
    ICommandBinder& AddContext() {
        return Do<AddContextCommand<T>>();
    }
    ICommandBinder& Remove() { return Do<RemoveContextCommand>(); }

    /// Runs when a command of the chain aborts.
    template <std::derived_from<Command> T>
    ICommandBinder& OnAbort() {
        return SetAbortCommand(new T());
    }
    /// Runs when the chain has completed without an abort.
    template <std::derived_from<Command> T>
    ICommandBinder& OnFinish() {
        return SetFinishCommand(new T());
    }
    ICommandBinder& RevertOnAbort();
    ICommandBinder& ExecuteParallel();

private:
    // These take ownership.
    ICommandBinder& Append(Internal::AbstractCommand* command);
    ICommandBinder& SetAbortCommand(Internal::AbstractCommand* command);
    ICommandBinder& SetFinishCommand(Internal::AbstractCommand* command);

    Internal::SignalResponse& response;
};

/// A scope of bindings that is also a state of the game. A subclass overrides `SetBindings`, calls the base first, and
/// declares what it owns and how it responds; it may hand itself to functions that declare one topic each.
class Context : public IContext, public std::enable_shared_from_this<Context> {
public:
    Context();
    virtual ~Context();

    /// The contexts that have no parent and were never removed.
    static std::vector<std::shared_ptr<Context>> Roots();
    /// How many contexts exist, removed or not.
    static int LiveCount();

    /// Called once, on a context that a `std::shared_ptr` owns.
    void Initialize(bool dispatchEnterSignal);
    void SetParent(Context* parentContext);

    std::string Name() const final;
    Ptr<IContext> Parent() const final { return parent; }
    Ptr<IContext> State() const final { return state.get(); }
    std::vector<IContext*> Children() const final;
    std::vector<View*> Views() const final;
    bool IsRemoved() const final { return isRemoved; }
    void Remove(bool dispatchLeaveSignal) final;

    using IContext::AddView;
    using IContext::InstantiateContext;
    using IContext::InstantiateView;
    using IContext::SetContextState;
    using IContext::Switch;
    using IContext::SwitchContextState;

    /// Binds a new U under T, replacing an earlier binding of T in this context.
    template <class T, class U = T>
    T& Bind() {
        return *static_cast<T*>(BindInstance(TypeId::Of<T>(), {}, Internal::BoundInstance::Make<T, U>()));
    }
    template <class T>
    void Bind(std::shared_ptr<std::type_identity_t<T>> singleton) {
        BindInstance(TypeId::Of<T>(), {}, Internal::BoundInstance::Of(singleton));
    }
    template <class T, class U = T>
    T& BindLabeled(const BindingLabel& label) {
        return *static_cast<T*>(BindInstance(TypeId::Of<T>(), label.Text, Internal::BoundInstance::Make<T, U>()));
    }
    /// Views of exactly class U that arrive here or below get a mediator of class T.
    template <class T, class U>
    void BindMediator() {
        BindMediator(typeid(U), []() -> std::shared_ptr<Mediator> { return std::make_shared<T>(); });
    }

    /// Begins a response. A signal that no context above has bound is bound here.
    template <class T>
    ICommandBinder On() {
        return On(Internal::kSignalType<T>);
    }
    /// Begins a response to the signal as an attached child of exactly that class sees it. The commands are injected
    /// from this context.
    template <std::derived_from<Context> Child, class T>
    ICommandBinder OnChild() {
        return OnChild(typeid(Child), Internal::kSignalType<T>);
    }

    /// The instance that an `Inject<T>` would get here, or null. For tools and tests; game code injects.
    template <class T>
    Ptr<T> Resolve(const BindingLabel& label = "") {
        return static_cast<T*>(Resolve(TypeId::Of<T>(), label.Text));
    }

    /// For tools: this context's own responses, and those it makes for attached children, by the child's class.
    const Internal::CommandBinder& Responses() const { return *commandBinder; }
    const std::map<std::type_index, std::unique_ptr<Internal::CommandBinder>>& ChildResponses() const {
        return childCommandBinders;
    }

protected:
    virtual void SetBindings();

private:
    friend class Internal::CommandBinder;
    friend class Internal::InstanceManager;
    struct Registry;

    void SetContextState(ContextFactory create) final;
    std::shared_ptr<Context> InstantiateContext(ContextFactory create, bool dispatchEnterSignal) final;
    std::shared_ptr<Context> Switch(ContextFactory create) final;
    void SwitchContextState(ContextFactory create) final;
    View* InstantiateView(const Template& source, SceneObject* parentObject, TypeId type) final;
    void AddView(View* view, bool addChildViews, TypeId type) final;

    void* BindInstance(TypeId type, std::string label, const Internal::BoundInstance& bound);
    void BindMediator(const std::type_info& viewType, std::shared_ptr<Mediator> (*create)());
    void* Resolve(TypeId type, const std::string& label);
    ICommandBinder On(const Internal::SignalType& signal);
    ICommandBinder OnChild(const std::type_info& child, const Internal::SignalType& signal);

    Internal::CommandBinder* ParentsBinderForThis() const;
    void UpdateBindingsAndInjections();

    Context* parent = nullptr;
    std::vector<std::shared_ptr<Context>> children;
    std::shared_ptr<Context> state;
    bool isRemoved = false;

    std::unique_ptr<Internal::InjectionBinder> injectionBinder;
    std::unique_ptr<Internal::InstanceManager> instanceManager;
    std::unique_ptr<Internal::CommandBinder> commandBinder;
    std::map<std::type_index, std::unique_ptr<Internal::CommandBinder>> childCommandBinders;
    Ptr<EnterContextSignal> enterSignal;
    Ptr<LeaveContextSignal> leaveSignal;
};

/// What every `ContextRoot` is, so that tools find the roots among the registered components.
class AbstractContextRoot : public Component {
public:
    /// A new root of the component's class, not yet initialised.
    virtual std::shared_ptr<Context> NewContext() const = 0;
};

/// The component that creates and enters the root context when it wakes, and owns it.
template <class T>
class ContextRoot : public AbstractContextRoot {
public:
    std::shared_ptr<Context> NewContext() const final { return std::make_shared<T>(); }

private:
    void Awake() override {
        context = NewContext();
        context->Initialize(true);
    }

    std::shared_ptr<Context> context;
};

}  // namespace wf::inline Corvane
