#pragma once

#include <map>
#include <typeindex>

#include "framework/core/mediator.h"

namespace wf::inline Corvane::Internal {

/// The views and mediators that belong to one context.
class InstanceManager : public Owner {
public:
    using MediatorFactory = std::shared_ptr<Mediator> (*)();

    explicit InstanceManager(Context& context) : context(context) {}

    void BindMediator(const std::type_info& viewType, MediatorFactory create) { mediatorBindings[viewType] = create; }

    /// Injects and initialises the view and, if asked, every view on and below its object, inactive ones included.
    void AddView(View& view, bool addChildViews);
    void AddMediator(const std::shared_ptr<Mediator>& mediator);
    void RemoveMediator(Mediator& mediator);
    void UpdateInjections();
    /// Lets go of everything; `heir` takes it over unless it is null.
    void AssignAllToParentOrRemove(InstanceManager* heir);

    const std::vector<Handle<View>>& Views() const { return views; }
    const std::vector<std::shared_ptr<Mediator>>& Mediators() const { return mediators; }

private:
    void Take(View& view);
    void RemoveView(IView* view);
    MediatorFactory FindMediatorBinding(const View& view) const;
    void Hold(const std::shared_ptr<Mediator>& mediator);
    void CreateMediator(MediatorFactory create, View& view);
    void Reinitialize(Mediator& mediator);
    template <class Subject>
    void Fill(Subject& subject);
    static void Dispose(View& view);

    Context& context;
    std::map<std::type_index, MediatorFactory> mediatorBindings;
    std::vector<std::shared_ptr<Mediator>> mediators;
    std::vector<Handle<View>> views;
};

}  // namespace wf::inline Corvane::Internal
