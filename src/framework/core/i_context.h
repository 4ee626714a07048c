#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/view.h"

namespace wf {
class Template;
}

namespace wf::inline Corvane {

/// What a command or a view can do with its context. Every operation is over when the call returns.
class IContext {
public:
    /// The class name.
    virtual std::string Name() const = 0;
    virtual Ptr<IContext> Parent() const = 0;
    /// A state that has removed itself stays here until the next change.
    virtual Ptr<IContext> State() const = 0;
    virtual std::vector<IContext*> Children() const = 0;
    virtual std::vector<View*> Views() const = 0;
    virtual bool IsRemoved() const = 0;

    /// Removes the context and all below it, and hands its views up. Its chains that still wait go on.
    virtual void Remove(bool dispatchLeaveSignal) = 0;

    /// Removes the current state, then enters a new T as the state.
    template <class T>
    void SetContextState() {
        SetContextState(&Make<T>);
    }
    /// Adds a T beside the state.
    template <class T>
    std::shared_ptr<T> InstantiateContext(bool dispatchEnterSignal = true) {
        return std::static_pointer_cast<T>(InstantiateContext(&Make<T>, dispatchEnterSignal));
    }
    /// Replaces this context by a T that takes over its children, state and mediators, with no enter or leave signal.
    template <class T>
    std::shared_ptr<T> Switch() {
        return std::static_pointer_cast<T>(Switch(&Make<T>));
    }
    template <class T>
    void SwitchContextState() {
        SwitchContextState(&Make<T>);
    }

    /// Makes a T on a new object named after it.
    template <class T>
    T& InstantiateView() {
        T& view = SceneObject::Create(TypeId::Of<T>().Name()).template AddComponent<T>();
        AddView(&view, true);
        return view;
    }
    /// Builds a template whose root carries a T, and adds every view in it. Null, with an error, for any other.
    template <class T = View>
    Ptr<T> InstantiateView(const Template& source, SceneObject* parent = nullptr) {
        View* view = InstantiateView(source, parent, TypeId::Of<T>());
        return view ? view->GetComponent<T>() : nullptr;
    }
    /// Makes an existing view, and if asked every view on and below its object, belong to this context.
    template <class T>
    void AddView(T* view, bool addChildViews) {
        AddView(dynamic_cast<View*>(view), addChildViews, TypeId::Of<T>());
    }

protected:
    using ContextFactory = std::shared_ptr<Context> (*)();

    ~IContext() = default;

    template <class T>
    static std::shared_ptr<Context> Make() {
        return std::shared_ptr<Context>(static_cast<Context*>(new T()));
    }

    virtual void SetContextState(ContextFactory create) = 0;
    virtual std::shared_ptr<Context> InstantiateContext(ContextFactory create, bool dispatchEnterSignal) = 0;
    virtual std::shared_ptr<Context> Switch(ContextFactory create) = 0;
    virtual void SwitchContextState(ContextFactory create) = 0;
    virtual View* InstantiateView(const Template& source, SceneObject* parent, TypeId type) = 0;
    virtual void AddView(View* view, bool addChildViews, TypeId type) = 0;
};

}  // namespace wf::inline Corvane
