#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/core/handle.h"

namespace wf {

/// What a routine waits for. Any wait resumes in a later step, never inside the one that began it.
struct Wait {
    enum class Kind { NextFrame, EndOfFrame, GameTime, RealTime };
    Kind kind;
    float seconds = 0;
};

inline Wait NextFrame() {
    return {Wait::Kind::NextFrame};
}
inline Wait WaitForEndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
inline Wait WaitForSeconds(float seconds) {
    return {Wait::Kind::GameTime, seconds};
}
inline Wait WaitForSecondsRealtime(float seconds) {
    return {Wait::Kind::RealTime, seconds};
}

/// A tween, a request, a scene operation, a running routine: awaiting one checks it once a frame.
template <class T>
concept Pending = requires(const T& work) {
    { work.IsDone() } -> std::convertible_to<bool>;
};

class Routine;

namespace detail {

struct RoutineState;

struct RoutinePromise {
    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    std::suspend_always await_transform(Wait wait);
    std::suspend_always await_transform(Routine inner);
    template <Pending T>
    std::suspend_always await_transform(const T& work) {
        return Poll([work] { return work.IsDone(); });
    }
    template <Pending T>
    std::suspend_always await_transform(const std::shared_ptr<T>& work) {
        return Poll([work] { return work->IsDone(); });
    }
    std::suspend_always Poll(std::function<bool()> isDone);

    const Owner* self = nullptr;
    RoutineState* state = nullptr;
};

struct MemberRoutinePromise : RoutinePromise {
    // The object's type is deduced because GCC 12 will not convert it to a base here.
    template <class Self, class... Args>
    explicit MemberRoutinePromise(Self&& object, const Args&...) {
        self = &object;
    }
};

}  // namespace detail

/// Work over time, written as a member function of an `Owner` with `co_await`. It does nothing until it is started or
/// awaited. It ends with the object that it is a member of, and keeps a command alive.
///
/// Parameters are values or handles, which the compiler checks; a local that outlives a wait should be one too.
/// Make a lambda or callback in a statement of its own, not inside a `co_await` expression: GCC 12 destroys it twice.
class [[nodiscard]] Routine {
public:
    explicit Routine(std::shared_ptr<detail::RoutineState> state) : state(std::move(state)) {}
    Routine(Routine&&) = default;

private:
    friend class RoutineHandle;
    friend struct detail::RoutinePromise;

    std::shared_ptr<detail::RoutineState> state;
};

/// Refers to a started routine, without keeping it running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    /// Runs the first step inside the call. The routine ends when `host` does.
    RoutineHandle(const Owner& host, Routine routine);

    bool IsDone() const;
    bool IsRunning() const { return !IsDone(); }
    /// From inside the routine itself, this takes effect at its next wait.
    void Stop() const;

private:
    std::weak_ptr<detail::RoutineState> state;
};

/// The scheduler. Routines that are due together resume in the order in which they were started.
namespace Routines {

inline RoutineHandle Start(const Owner& host, Routine routine) {
    return {host, std::move(routine)};
}
/// A stopped routine's locals are destroyed at once, so a scope guard in it can clean up.
void StopAll(const Owner& host);
size_t Count();

void ResumeFrameWaits();
void ResumeEndOfFrameWaits();
void StopEverything();

}  // namespace Routines

namespace detail {

template <class T>
inline constexpr bool kOutlivesWaits = !std::is_reference_v<T> && !std::is_pointer_v<T>;
template <>
inline constexpr bool kOutlivesWaits<std::string_view> = false;
template <class T>
inline constexpr bool kOutlivesWaits<Ptr<T>> = false;

template <class Self = int, class... Args>
struct RoutineTraits {
    static_assert(kOutlivesWaits<Self> || std::derived_from<std::remove_cvref_t<Self>, Owner>,
                  "A routine is a member of an Owner or a free function, never a lambda");
    static_assert((kOutlivesWaits<Args> && ...), "A routine takes values and handles: anything else would dangle");
    using promise_type = std::conditional_t<kOutlivesWaits<Self>, RoutinePromise, MemberRoutinePromise>;
};

}  // namespace detail

}  // namespace wf

template <class... Args>
struct std::coroutine_traits<wf::Routine, Args...> : wf::detail::RoutineTraits<Args...> {};
