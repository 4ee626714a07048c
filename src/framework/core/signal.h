#pragma once

#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/event.h"
#include "framework/core/forward.h"

namespace wf::inline Corvane {

class AbstractSignal : public std::enable_shared_from_this<AbstractSignal> {
public:
    AbstractSignal() = default;
    AbstractSignal(const AbstractSignal&) = delete;
    AbstractSignal& operator=(const AbstractSignal&) = delete;
    virtual ~AbstractSignal();

    /// Completed dispatches.
    int DispatchCount() const { return dispatchCount; }
    virtual bool HasDuplicateParameterTypes() const = 0;
    /// The last dispatched value of exactly that type; null when the signal carries none.
    virtual const void* Payload(TypeId type) const = 0;

    void MarkAsInjected() { markedAsInjected = true; }
    void AddReferencedListener(std::weak_ptr<Internal::CommandBinder> binder);
    void RemoveReferencedListener(const Internal::CommandBinder& binder);
    /// The contexts' responses that a dispatch would call now, in that order. For tools; direct listeners are not in
    /// it.
    std::vector<std::shared_ptr<Internal::CommandBinder>> Responders() const;

protected:
    /// Gives what keeps the signal alive while it is dispatched.
    std::shared_ptr<AbstractSignal> BeginDispatch();
    void OnDispatch();

private:
    std::vector<std::weak_ptr<Internal::CommandBinder>> onTriggerReferenced;
    int dispatchCount = 0;
    bool markedAsInjected = false;
};

/// Announces that something happened: `class WallTappedEvent : public Signal<Handle<IWall>> {};`
///
/// A dispatch calls the direct listeners and then the contexts' responses, all inside the call. A command reads a
/// payload through an `InjectParameter` of exactly its type, so two payloads of one kind need a small type each.
template <class... Payloads>
class Signal : public AbstractSignal, private Event<Payloads...> {
    using Listeners = Event<Payloads...>;

public:
    using Listeners::AddListener;
    using Listeners::AddListenerWhile;
    using Listeners::ListenerCount;
    using Listeners::RemoveAllListeners;
    using Listeners::RemoveListener;
    using Listeners::RemoveListeners;

    void Dispatch(Payloads... values) {
        const auto keepAlive = BeginDispatch();
        payloads = {values...};
        Listeners::Invoke(values...);
        OnDispatch();
    }

    bool HasDuplicateParameterTypes() const override { return ((kCount<Payloads> > 1) || ...); }

    const void* Payload([[maybe_unused]] TypeId type) const override {
        const void* found = nullptr;
        std::apply([&](const Payloads&... each) { ((found = type == TypeId::Of<Payloads>() ? &each : found), ...); },
                   payloads);
        return found;
    }

private:
    template <class T>
    static constexpr int kCount = (0 + ... + std::is_same_v<T, Payloads>);

    std::tuple<Payloads...> payloads{};
};

/// Every context binds its own pair.
class EnterContextSignal : public Signal<> {};
class LeaveContextSignal : public Signal<> {};

}  // namespace wf::inline Corvane
