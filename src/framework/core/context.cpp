/*
 * Builds a tree of contexts, each with its own bindings, responses and views, and moves it from
 * state to state. A parent owns its children while they point back with plain pointers, so
 * attaching and detaching go through SetParent, which also refreshes the bindings of the subtree.
 * A new child is attached first and initialised second. Remove sends the leave signal while the
 * context is still attached, then hands its views up, removes its children and detaches it.
 */
#include "framework/core/context.h"

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "framework/core/command_binder.h"
#include "framework/core/injection_binder.h"
#include "framework/core/instance_manager.h"

namespace wf::inline Corvane {

using namespace Internal;

struct Context::Registry {
    std::vector<std::weak_ptr<Context>> contexts;

    // Expired entries go first, as making a std::shared_ptr from an expired std::weak_ptr throws.
    std::vector<std::shared_ptr<Context>> Living() {
        std::erase_if(contexts, [](const auto& context) { return context.expired(); });
        return {contexts.begin(), contexts.end()};
    }

    // A command that still listens to a signal of its own context would keep both for ever.
    ~Registry() {
        for (const auto& context : Living()) {
            context->injectionBinder = std::make_unique<InjectionBinder>();
            context->commandBinder = std::make_unique<CommandBinder>(*context);
            context->childCommandBinders.clear();
        }
    }
};

BoundInstance BoundInstance::OfSignal(void* instance, AbstractSignal* signal) {
    // The owner deletes through AbstractSignal, while the returned Instance shares its count but
    // holds the address of the class it is bound under, which may differ and which Bind casts back
    // to.
    const std::shared_ptr<AbstractSignal> owner(signal);
    return {std::shared_ptr<void>(owner, instance), owner};
}

ICommandBinder& ICommandBinder::Append(AbstractCommand* command) {
    response.Add(std::unique_ptr<AbstractCommand>(command), SignalResponse::Role::Chain);
    return *this;
}

ICommandBinder& ICommandBinder::SetAbortCommand(AbstractCommand* command) {
    response.Add(std::unique_ptr<AbstractCommand>(command), SignalResponse::Role::Abort);
    return *this;
}

ICommandBinder& ICommandBinder::SetFinishCommand(AbstractCommand* command) {
    response.Add(std::unique_ptr<AbstractCommand>(command), SignalResponse::Role::Finish);
    return *this;
}

ICommandBinder& ICommandBinder::RevertOnAbort() {
    response.RevertOnAbort = true;
    return *this;
}

ICommandBinder& ICommandBinder::ExecuteParallel() {
    response.ExecuteParallel = true;
    return *this;
}

// No std::shared_ptr owns the object yet, so shared_from_this can't be used here; bindings wait
// for Initialize.
Context::Context()
    : injectionBinder(std::make_unique<InjectionBinder>()),
      instanceManager(std::make_unique<InstanceManager>(*this)),
      commandBinder(std::make_unique<CommandBinder>(*this)) {}

Context::~Context() {
    // Children can outlive this object through other owners, so their plain pointers to it are
    // cleared.
    for (const auto& child : children) {
        child->parent = nullptr;
        child->injectionBinder->SetParent(nullptr);
    }
}

std::vector<std::shared_ptr<Context>> Context::Roots() {
    auto roots = Global<Registry>().Living();
    std::erase_if(roots, [](const auto& context) { return context->parent || context->isRemoved; });
    return roots;
}

int Context::LiveCount() {
    return static_cast<int>(Global<Registry>().Living().size());
}

void Context::Initialize(bool dispatchEnterSignal) {
    const auto self = shared_from_this();
    std::erase_if(Global<Registry>().contexts, [](const auto& context) { return context.expired(); });
    Global<Registry>().contexts.push_back(self);
    ContextLogger::Log(ContextLog::InstantiateContextLog, this, typeid(*this));

    // An attached context had its signals looked up in SetParent, when its own were not bound yet:
    // a parent's OnChild response to the enter signal could then find the parent's instance. The
    // lookups below run after SetBindings to pick up this context's own.
    SetBindings();
    // In this order a state's own responses run before its parent's `OnChild` responses.
    commandBinder->UpdateBindings(*this);
    if (CommandBinder* binder = ParentsBinderForThis()) binder->UpdateBindings(*this);
    ContextLogger::Log(ContextLog::InitializedContextLog, this, typeid(*this));
    if (dispatchEnterSignal) enterSignal->Dispatch();
}

void Context::SetBindings() {
    // Only the weak Instance is given, since a binding that owned the context would keep it alive
    // for ever.
    injectionBinder->Bind(TypeId::Of<IContext>(), {}, {std::shared_ptr<IContext>(shared_from_this())});
    enterSignal = &Bind<EnterContextSignal>();
    leaveSignal = &Bind<LeaveContextSignal>();
}

void Context::SetParent(Context* parentContext) {
    const auto self = shared_from_this();
    if (parent) {
        // Has to come before parent changes, because the binder is looked up through it.
        if (CommandBinder* binder = ParentsBinderForThis()) binder->RemoveListeners();
        std::erase(parent->children, self);
    }
    parent = parentContext;
    if (parent) parent->children.push_back(self);
    injectionBinder->SetParent(parent ? parent->injectionBinder.get() : nullptr);
    ContextLogger::Log(ContextLog::SetParentContextLog, parent, typeid(*this));
    // A removed context stays detached from signals; a refresh would make it listen again.
    if (!isRemoved) UpdateBindingsAndInjections();
}

CommandBinder* Context::ParentsBinderForThis() const {
    if (!parent) return nullptr;
    // Matched by exact class: a response declared for a base class isn't found for a derived one.
    const auto found = parent->childCommandBinders.find(typeid(*this));
    return found == parent->childCommandBinders.end() ? nullptr : found->second.get();
}

void Context::UpdateBindingsAndInjections() {
    // The merged bindings have to be marked stale before the lookups that use them. The parent's
    // binder comes last, so that its listeners stay behind this context's own.
    injectionBinder->MarkDirty();
    commandBinder->UpdateBindings(*this);
    instanceManager->UpdateInjections();
    for (const auto& child : std::vector(children)) child->UpdateBindingsAndInjections();
    if (CommandBinder* binder = ParentsBinderForThis()) binder->UpdateBindings(*this);
}

std::string Context::Name() const {
    return TypeName(typeid(*this));
}

std::vector<IContext*> Context::Children() const {
    std::vector<IContext*> list;
    for (const auto& child : children) list.push_back(child.get());
    return list;
}

std::vector<View*> Context::Views() const {
    std::vector<View*> list;
    for (const auto& view : instanceManager->Views()) {
        if (view) list.push_back(view);
    }
    return list;
}

void Context::Remove(bool dispatchLeaveSignal) {
    // Set first, so that a leave chain that removes this context again returns here at once.
    if (std::exchange(isRemoved, true)) return;
    const auto self = shared_from_this();
    if (dispatchLeaveSignal) Guarded([this] { leaveSignal->Dispatch(); });
    commandBinder->RemoveListeners();
    instanceManager->AssignAllToParentOrRemove(parent ? parent->instanceManager.get() : nullptr);

    // A child erases itself from children as it detaches, so the loop runs over a copy.
    for (const auto& child : std::vector(children)) {
        child->Remove(true);
        // A child whose own leave chain is removing this context has not detached itself yet.
        if (child->parent == this) child->SetParent(nullptr);
    }
    // The children have just handed their views to this context, which must not be their last holder.
    instanceManager->AssignAllToParentOrRemove(parent ? parent->instanceManager.get() : nullptr);
    if (parent) SetParent(nullptr);
    state.reset();
    ContextLogger::Log(ContextLog::RemoveContextLog, this, typeid(*this));
}

void Context::SetContextState(ContextFactory create) {
    const auto self = shared_from_this();
    // A leave chain may itself go to a state, which then has to be left too.
    while (state && !state->isRemoved) std::shared_ptr(state)->Remove(true);
    // The local pointer keeps the new state alive even if its own enter chain moves on. If B is
    // entered here and its chain goes to C, state ends as C while this call still finishes with B.
    const auto entered = state = create();
    entered->SetParent(this);
    entered->Initialize(true);
    ContextLogger::Log(ContextLog::SetContextStateLog, this, typeid(*entered));
}

std::shared_ptr<Context> Context::InstantiateContext(ContextFactory create, bool dispatchEnterSignal) {
    const auto child = create();
    child->SetParent(this);
    child->Initialize(dispatchEnterSignal);
    return child;
}

std::shared_ptr<Context> Context::Switch(ContextFactory create) {
    const auto self = shared_from_this();
    // InstantiateContext already initialises the heir; without a parent that is done on the next
    // line. No enter signal is sent, and Remove(false) below sends no leave signal.
    const auto heir = parent ? parent->InstantiateContext(create, false) : create();
    if (!parent) heir->Initialize(false);

    for (const auto& mediator : std::vector(instanceManager->Mediators())) {
        instanceManager->RemoveMediator(*mediator);
        heir->instanceManager->AddMediator(mediator);
    }
    // The children move before Remove, which would otherwise remove them along with this context.
    // An active state is one of them, and the heir takes it over as its own state.
    for (const auto& child : std::vector(children)) child->SetParent(heir.get());
    heir->state = state;
    Remove(false);
    return heir;
}

void Context::SwitchContextState(ContextFactory create) {
    if (!state || state->isRemoved) return SetContextState(create);
    state = state->Switch(create);
    ContextLogger::Log(ContextLog::SetContextStateLog, this, typeid(*state));
}

View* Context::InstantiateView(const Template& source, SceneObject* parentObject, TypeId type) {
    // Kept asleep until it proves to be a view, so that a wrong object is destroyed without being
    // woken here.
    const auto object = source.InstantiateAsleep(parentObject);
    View* view = object ? object->GetComponent<View>() : nullptr;
    if (!view) {
        Log::Error("Can't instantiate view of type '{}' as it is not a view.", type.Name());
        if (object) object->Destroy();
        return nullptr;
    }
    object->Wake();
    instanceManager->AddView(*view, true);
    return view;
}

void Context::AddView(View* view, bool addChildViews, TypeId type) {
    if (!view) return Log::Error("Can't add view of type '{}' as the object is null.", type.Name());
    instanceManager->AddView(*view, addChildViews);
}

void* Context::BindInstance(TypeId type, std::string label, const BoundInstance& bound) {
    if (bound.AsSignal && label.empty()) bound.AsSignal->MarkAsInjected();
    injectionBinder->Bind(type, std::move(label), {bound.Instance, bound.Instance, bound.AsSignal.get()});
    return bound.Instance.get();
}

void Context::BindMediator(const std::type_info& viewType, std::shared_ptr<Mediator> (*create)()) {
    instanceManager->BindMediator(viewType, create);
}

void* Context::Resolve(TypeId type, const std::string& label) {
    const Binding* binding = injectionBinder->GetCulumativeInjectionBindings().Find(type, label);
    // The pointer returned owns nothing; an unbound type or an expired instance gives null.
    return binding ? binding->Instance.lock().get() : nullptr;
}

ICommandBinder Context::On(const SignalType& signal) {
    return ICommandBinder(commandBinder->On(signal, this));
}

ICommandBinder Context::OnChild(const std::type_info& child, const SignalType& signal) {
    auto& binder = childCommandBinders[child];
    if (!binder) binder = std::make_unique<CommandBinder>(*this);
    return ICommandBinder(binder->On(signal, nullptr));
}

}  // namespace wf::inline Corvane
