#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

#include "engine/core/type_id.h"

namespace wf {

/// Throws the exception that using an empty pointer or handle gives. The frame logs it and goes on.
[[noreturn]] void ThrowEmpty(TypeId type);

/// A pointer that may be null and throws instead of crashing when it is. For results and locals: what is kept in a
/// field or across a wait is a `Handle`.
template <class T>
class Ptr {
public:
    Ptr(T* target = nullptr) : target(target) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ptr(Ptr<U> other) : target(other.Get()) {}

    T* Get() const { return target; }
    operator T*() const { return target; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!target) ThrowEmpty(TypeId::Of<T>());
        return *target;
    }

private:
    T* target;
};

class Owner;

/// Tells whether an owner is still alive, however long after its end and even if its address is used again.
class Lifeline {
public:
    Lifeline() = default;
    Lifeline(const Lifeline& other) : state(other.state) {
        if (state) ++state->references;
    }
    Lifeline(Lifeline&& other) noexcept : state(std::exchange(other.state, nullptr)) {}
    Lifeline& operator=(Lifeline other) noexcept {
        std::swap(state, other.state);
        return *this;
    }
    ~Lifeline();

    /// The owner, or null once it has ended.
    Owner* Get() const { return state ? state->owner : nullptr; }

private:
    friend class Owner;
    struct State {
        Owner* owner;
        int references;
    };
    State* state = nullptr;
};

/// Anything that handles refer to and that listeners, callbacks, routines, tweens and requests belong to. They end with
/// it. Main thread only.
class Owner {
public:
    Owner();
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner();

    /// How many owners exist: scene objects, components, contexts, commands and the rest, ended or not.
    static int LiveCount();

    bool IsAlive() const { return !hasEnded; }
    Lifeline GetLifeline() const;

    /// What pending work has to hold so that this owner lasts until the work is done. Most owners give nothing and
    /// their work ends with them; a command gives its context.
    virtual std::shared_ptr<void> KeepAlive() const { return nullptr; }

protected:
    /// Empties every handle now, though the memory may be held a while longer.
    void EndLife();

private:
    mutable Lifeline lifeline;
    bool hasEnded = false;
};

/// The owner behind a pointer to a class or to one of its interfaces.
template <class T>
const Owner* OwnerOf(const T* target) {
    if constexpr (std::derived_from<T, Owner>) {
        return target;
    } else {
        return dynamic_cast<const Owner*>(target);
    }
}

/// Refers to an owner, or to an interface of one, and reads as empty once that is destroyed. Using an empty handle
/// throws. A field needs T only declared.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Handle(U* pointer) : target(pointer) {
        if (const Owner* owner = OwnerOf(pointer)) lifeline = owner->GetLifeline();
    }
    template <class U>
    requires std::convertible_to<U*, T*> Handle(Ptr<U> pointer) : Handle(pointer.Get()) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return lifeline.Get() ? target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const { return *Ptr<T>(Get()); }

private:
    T* target = nullptr;
    Lifeline lifeline;
};

}  // namespace wf
