#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/callback.h"

namespace wf {

namespace detail {

/// The part of an event that does not depend on its argument types.
class ListenerList {
public:
    /// Tells one member function from another; all zero for any other function.
    using Method = std::array<char, 2 * sizeof(void*)>;

    template <class Function>
    static Method MethodOf(const Function& function) {
        Method method{};
        if constexpr (std::is_member_function_pointer_v<Function>) std::memcpy(&method, &function, sizeof function);
        return method;
    }

    void Add(const Owner* owner, Method method, std::function<void(const void*)> function);
    void Remove(const Owner* owner, Method method);
    void RemoveAll(const Owner* owner);
    void Clear() { entries.reset(); }
    size_t Count() const;
    void Invoke(const void* arguments) const;

    /// Every entry that any list holds, those of ended owners that have not been dropped yet included.
    static size_t LiveCount();

private:
    struct Entry;
    using Entries = std::vector<std::shared_ptr<const Entry>>;

    Entries& EditableEntries();

    std::shared_ptr<Entries> entries;
};

}  // namespace detail

/// Calls its listeners in subscription order, over the list as it stood when the call began. A listener whose owner is
/// gone is skipped, so nobody has to unsubscribe before going away.
template <class... Args>
class Event {
public:
    /// `function` is a member function of the owner or a lambda; it takes the event's arguments or none.
    template <class T, class Function>
    void AddListener(T* owner, Function function) {
        AddListenerWhile(OwnerOf(owner), owner, std::move(function));
    }

    /// As `AddListener`, for as long as `scope` lives, which must not outlive `target`.
    template <class T, class Function>
    void AddListenerWhile(const Owner* scope, T* target, Function function) {
        listeners.Add(scope, detail::ListenerList::MethodOf(function), [target, function](const void* arguments) {
            const auto call = [&](const auto&... values) { Call(target, function, values...); };
            std::apply(call, *static_cast<const Arguments*>(arguments));
        });
    }

    /// Removes the owner's last subscription of that member function, if there is one.
    template <class T, class Method>
    void RemoveListener(T* owner, Method method) {
        listeners.Remove(OwnerOf(owner), detail::ListenerList::MethodOf(method));
    }
    void RemoveListeners(const Owner* owner) { listeners.RemoveAll(owner); }
    void RemoveAllListeners() { listeners.Clear(); }
    size_t ListenerCount() const { return listeners.Count(); }

    /// A listener may destroy the event.
    void Invoke(const Args&... values) const {
        const Arguments arguments(values...);
        listeners.Invoke(&arguments);
    }

private:
    using Arguments = std::tuple<const Args&...>;

    template <class T, class Function>
    static void Call(T* target, const Function& function, const Args&... values) {
        if constexpr (!std::is_member_function_pointer_v<Function>) {
            if constexpr (std::is_invocable_v<const Function&, const Args&...>) {
                function(values...);
            } else {
                function();
            }
        } else if constexpr (std::is_invocable_v<Function, T*, const Args&...>) {
            (target->*function)(values...);
        } else {
            (target->*function)();
        }
    }

    detail::ListenerList listeners;
};

}  // namespace wf
