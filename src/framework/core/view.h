#pragma once

#include "engine/scene/component.h"
#include "framework/core/inject.h"
#include "framework/core/ref.h"
#include "framework/core/signal.h"

namespace wf::inline Corvane {

/// What commands and holders see of a view. A feature's interface derives from it virtually:
/// `class IWall : public virtual IView`, `class WallView : public View, public IWall`.
class IView {
public:
    /// Dispatched once, when the view goes away.
    virtual Signal<IView*>& DeleteSignal() = 0;
    virtual bool IsDestroyed() const = 0;
    virtual bool IsApplicationShuttingDown() const = 0;
    /// After injection, each time the view arrives in a context.
    virtual void Initialize() = 0;
    /// Each time the view leaves a context.
    virtual void Dispose() = 0;
    virtual void Destroy() = 0;
    /// Throws once the object is gone.
    virtual SceneObject& GetGameObject() const = 0;

protected:
    ~IView() = default;
};

/// A component that belongs to a context, which injects it. It moves to the parent when that context is removed.
class View : public Component, public virtual IView, public Internal::Injectable {
public:
    Signal<IView*>& DeleteSignal() final { return deleteSignal; }
    bool IsDestroyed() const final { return isDestroyed; }
    bool IsApplicationShuttingDown() const final;
    void Initialize() override {}
    void Dispose() override {}
    SceneObject& GetGameObject() const final { return Object(); }

    /// The view leaves its context at once; its object, or the component alone, goes at the end of the frame.
    void Destroy() override { Destroy(false); }
    void Destroy(bool destroyAsComponent);

protected:
    // For `Initialize`. What these two do is undone when the view leaves its context or is initialised again, so
    // `Dispose` has nothing to balance.

    /// Listens to a `Signal` or an `Event` with a member function or a lambda.
    template <class Source, class Self, class Function>
    void Listen(Source& source, Self* self, Function function) {
        source.AddListenerWhile(&CurrentStay(), self, std::move(function));
    }
    template <class T, class Self>
    void Join(Inject<Refs<T>>& holder, Self* self) {
        holder->Add(self);
        AtEndOfStay([&holder, self] { holder->Remove(self); });
    }

private:
    friend class Internal::InstanceManager;

    /// The time that a view spends in one context.
    struct Stay : Owner {
        std::vector<std::function<void()>> undo;
    };

    Stay& CurrentStay();
    void AtEndOfStay(std::function<void()> undo);
    void EndStay();
    void NoteDeletion();
    void AfterDestroy() final;

    Signal<IView*> deleteSignal;
    std::unique_ptr<Stay> stay;
    bool isDestroyed = false;
};

}  // namespace wf::inline Corvane
