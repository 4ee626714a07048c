/*
 * Ties views and mediators to one context: it injects them, runs their Initialize and Dispose, and
 * records them until they are removed. A view enters through Take, which hands it to a mediator if
 * its class is bound here or in an ancestor, and otherwise lists it directly. Removal arrives
 * through the view's delete signal or the mediator's onRemoved callback. When the context gives
 * everything up, all mediators are released before any is passed to the heir, and then the views
 * likewise.
 */
#include "framework/core/instance_manager.h"

#include "engine/core/log.h"
#include "framework/core/context.h"
#include "framework/core/context_logger.h"
#include "framework/core/injection_binder.h"

namespace wf::inline Corvane::Internal {
namespace {

View* ViewOf(const Mediator& mediator) {
    return dynamic_cast<View*>(mediator.GetView().Get());
}

}  // namespace

template <class Subject>
void InstanceManager::Fill(Subject& subject) {
    // A mediator belongs to its context, like a command, and must not keep that alive.
    const auto hold = std::is_same_v<Subject, View> ? Injector::Hold::Yes : Injector::Hold::No;
    Injector::Inject(subject, typeid(subject), context.injectionBinder->GetCulumativeInjectionBindings(), hold);
}

void InstanceManager::AddView(View& view, bool addChildViews) {
    if (!addChildViews) return Take(view);
    for (View* each : view.Object().GetComponentsInChildren<View>(Inactive::Include)) Take(*each);
}

void InstanceManager::Take(View& view) {
    // When several views are added in one pass, the Initialize of an earlier one may have
    // destroyed this one.
    if (view.IsDestroyed()) return;
    view.EndStay();
    Fill(view);
    Guarded([&] { view.Initialize(); });
    // A new view has no listener attached yet, so one that was destroyed during Initialize must be
    // disposed of here.
    if (view.IsDestroyed()) return Dispose(view);
    if (const MediatorFactory create = FindMediatorBinding(view)) return CreateMediator(create, view);
    // A listed view that is added again is filled and initialised anew, but keeps one entry and
    // one listener.
    if (std::ranges::count(views, &view, &Handle<View>::Get) > 0) return;

    view.DeleteSignal().AddListener(this, &InstanceManager::RemoveView);
    ContextLogger::Log(ContextLog::ViewAddLog, &context, typeid(view));
    views.emplace_back(&view);
}

void InstanceManager::RemoveView(IView* removed) {
    View& view = dynamic_cast<View&>(*removed);
    if (view.IsApplicationShuttingDown()) return;
    // Otherwise a view that moves to an heir would still report its deletion to this manager.
    view.DeleteSignal().RemoveListeners(this);
    ContextLogger::Log(ContextLog::ViewRemoveLog, &context, typeid(view));
    std::erase_if(views, [&](const Handle<View>& each) { return each == &view; });
    Dispose(view);
}

void InstanceManager::Dispose(View& view) {
    Guarded([&] { view.Dispose(); });
    view.EndStay();
}

// Matches the exact dynamic class, so a binding for a base class does not count. The nearest
// context wins, as parents are asked only after a miss.
InstanceManager::MediatorFactory InstanceManager::FindMediatorBinding(const View& view) const {
    if (const auto found = mediatorBindings.find(typeid(view)); found != mediatorBindings.end()) return found->second;
    return context.parent ? context.parent->instanceManager->FindMediatorBinding(view) : nullptr;
}

void InstanceManager::Hold(const std::shared_ptr<Mediator>& mediator) {
    mediator->onRemoved = {this, &InstanceManager::RemoveMediator};
    ContextLogger::Log(ContextLog::MediatorAddLog, &context, typeid(*mediator));
    mediators.push_back(mediator);
}

void InstanceManager::CreateMediator(MediatorFactory create, View& view) {
    const auto mediator = create();
    // Listed before Initialize, so that a removal during it finds the entry; the local pointer
    // keeps the mediator alive until this returns.
    Hold(mediator);
    mediator->SetView(view);
    Fill(*mediator);
    mediator->Initialize();
}

// Takes in a mediator released by another context, depending on what is bound to its view here.
// With no binding the view goes on alone, with the same class the mediator is kept and restarted,
// and with another class a new one replaces it.
void InstanceManager::AddMediator(const std::shared_ptr<Mediator>& mediator) {
    View* view = ViewOf(*mediator);
    if (!view) return;
    const MediatorFactory create = FindMediatorBinding(*view);
    if (!create) {
        Dispose(*view);
        AddView(*view, true);
    } else if (const auto bound = create(); typeid(*bound) == typeid(*mediator)) {
        Hold(mediator);
        Reinitialize(*mediator);
    } else {
        Fill(*view);
        mediator->Remove();
        CreateMediator(create, *view);
    }
}

void InstanceManager::RemoveMediator(Mediator& mediator) {
    View* view = ViewOf(mediator);
    if (view && view->IsApplicationShuttingDown()) return;
    // Cuts the link to this manager; Hold sets it again if an heir keeps the mediator.
    mediator.onRemoved = nullptr;
    ContextLogger::Log(ContextLog::MediatorRemoveLog, &context, typeid(mediator));
    if (view) Dispose(*view);
    mediator.Dispose();
    // Erasing comes last, because the list may hold the last shared pointer to the mediator passed
    // in.
    std::erase_if(mediators, [&](const auto& each) { return each.get() == &mediator; });
}

// Both are refilled before either starts again, and the view starts first, so the mediator's
// Initialize meets a view that is ready.
void InstanceManager::Reinitialize(Mediator& mediator) {
    View* view = ViewOf(mediator);
    if (!view) return;
    mediator.Dispose();
    Dispose(*view);
    Fill(mediator);
    Fill(*view);
    view->Initialize();
    mediator.Initialize();
}

void InstanceManager::UpdateInjections() {
    // Walks a copy, since Initialize and Dispose may change the list. Views without a mediator are
    // not refilled here.
    for (const auto& mediator : std::vector(mediators)) Reinitialize(*mediator);
}

void InstanceManager::AssignAllToParentOrRemove(InstanceManager* heir) {
    // The copy keeps the mediators alive between their release here and their arrival at the heir.
    const auto formerMediators = mediators;
    for (const auto& mediator : formerMediators) RemoveMediator(*mediator);
    for (const auto& mediator : formerMediators) {
        if (heir) heir->AddMediator(mediator);
    }

    // RemoveView erases from the list, so the loop needs a copy.
    const auto formerViews = views;
    for (const auto& view : formerViews) {
        if (view && !view->IsDestroyed()) RemoveView(view);
    }
    for (const auto& view : formerViews) {
        if (view && heir) heir->Take(*view);
    }
}

}  // namespace wf::inline Corvane::Internal
