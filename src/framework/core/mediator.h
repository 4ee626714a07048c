#pragma once

#include "framework/core/view.h"

namespace wf::inline Corvane {

/// Stands between a view and the rest of the game, in contexts that declare it with `BindMediator`.
class Mediator : public Owner, public Internal::Injectable {
public:
    /// A view of the wrong type is refused with an error.
    virtual void SetView(IView& view) = 0;
    virtual Ptr<IView> GetView() const = 0;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    /// Called when the view is deleted.
    void Remove();

protected:
    virtual void OnRemove() {}
    void DestroyView() { GetView()->Destroy(); }
    void Watch(IView& view) { view.DeleteSignal().AddListener(this, &Mediator::Remove); }
    void Refuse(const IView& view, TypeId wanted) const;

private:
    friend class Internal::InstanceManager;

    Callback<Mediator&> onRemoved;
};

/// A mediator for views of the class or interface T.
template <class T>
class MediatorOf : public Mediator {
public:
    void SetView(IView& candidate) final {
        view = dynamic_cast<T*>(&candidate);
        view ? Watch(candidate) : Refuse(candidate, TypeId::Of<T>());
    }
    Ptr<IView> GetView() const final { return view.Get(); }

protected:
    Handle<T> view;
};

}  // namespace wf::inline Corvane
