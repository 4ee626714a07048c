#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/handle.h"

namespace wf {

/// A function to call later, tied to the owner whose members it uses: `{this, &Door::OnOpened}` or `{this, [this]
/// {…}}`. Calling it does nothing when it is empty or its owner is gone. While it exists it keeps a command alive.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class T, class Function>
    Callback(T* owner, Function action) : Callback(OwnerOf(owner)) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            function = [owner, action](Args... arguments) { (owner->*action)(std::forward<Args>(arguments)...); };
        } else {
            function = std::move(action);
        }
    }

    /// A function that captures nothing needs no owner.
    template <class Function>
    requires std::is_convertible_v<Function, void (*)(Args...)> Callback(Function action) : function(action) {}

    /// For a function whose captures are all values, handles and other callbacks.
    static Callback Unowned(std::function<void(Args...)> action) {
        Callback callback;
        callback.function = std::move(action);
        return callback;
    }

    explicit operator bool() const { return function && (!isOwned || lifeline.Get()); }

    /// The function may replace or destroy this callback.
    void operator()(Args... arguments) const { Callback(*this).Fire(std::forward<Args>(arguments)...); }

    /// Calls once and empties the callback. A stored "when done" callback is fired, so that it lets go of its owner.
    void Fire(Args... arguments) {
        const Callback taken = std::exchange(*this, Callback());
        if (taken) taken.function(std::forward<Args>(arguments)...);
    }

private:
    explicit Callback(const Owner* owner) : isOwned(true) {
        if (!owner) return;
        keepAlive = owner->KeepAlive();
        lifeline = owner->GetLifeline();
    }

    std::shared_ptr<void> keepAlive;
    std::function<void(Args...)> function;
    Lifeline lifeline;
    bool isOwned = false;
};

}  // namespace wf
