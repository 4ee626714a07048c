#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/routine.h"
#include "framework/core/inject.h"
#include "framework/core/ref.h"

namespace wf::inline Corvane {

namespace Internal {

class SignalResponse;

class AbstractCommand : public Owner, public Injectable {
public:
    /// A routine, callback or listener of a command keeps its whole context alive, removed or not.
    std::shared_ptr<void> KeepAlive() const final { return context.lock(); }

    /// This run is done and the chain goes on, inside the call. Only the first call of a run counts.
    void Release();
    /// Stops the chain.
    void Abort();

    /// The arguments of its `Do` line as text, for tools. One that has no text form shows as "…".
    virtual std::vector<std::string> Arguments() const { return {}; }

protected:
    enum class Step { Execute, ExecuteOverTime, Revert, RevertOverTime };

    /// On the shared runner: the routine outlives the state.
    RoutineHandle StartRoutine(Routine routine);

private:
    friend class SignalResponse;

    virtual void Run(Step step) = 0;
    void Perform(Step atOnce, Step overTime);

    std::weak_ptr<void> context;
    SignalResponse* response = nullptr;
    int position = 0;
    bool isReleased = false;
    bool isAborted = false;
};

/// Numbers and enumerations are passed by value, anything else by reference.
template <class T>
using Argument = std::conditional_t<std::is_scalar_v<T>, T, const T&>;

std::string QuotedArgument(const std::string& text);
std::string NumberArgument(double number);
std::string NumberArgument(int64_t number);

template <class T>
std::string ArgumentText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "true" : "false";
    } else if constexpr (requires { EnumDeclaration(T{}); }) {
        return ToText(value);
    } else if constexpr (std::is_enum_v<T>) {
        return NumberArgument(static_cast<int64_t>(value));
    } else if constexpr (std::is_integral_v<T>) {
        return NumberArgument(static_cast<int64_t>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        return NumberArgument(static_cast<double>(value));
    } else if constexpr (std::is_convertible_v<const T&, std::string>) {
        return QuotedArgument(value);
    } else {
        return "…";
    }
}

}  // namespace Internal

/// One step of a chain, with the parameters that its `Do` line gives. One object serves every dispatch, and is injected
/// anew for each.
///
/// Override `Execute` for work that is done at once. Override `ExecuteOverTime` to hold the chain until `Release` or
/// `Abort`. For `CommandWith<std::string, int>` they take `(const std::string&, int)`.
template <class... Parameters>
class CommandWith : public Internal::AbstractCommand {
public:
    void SetParameters(std::type_identity_t<Parameters>... values) { parameters = {std::move(values)...}; }

    std::vector<std::string> Arguments() const final {
        return std::apply(
            [](const Parameters&... values) { return std::vector<std::string>{Internal::ArgumentText(values)...}; },
            parameters);
    }

protected:
    virtual void Execute(Internal::Argument<Parameters>...) {}
    virtual void ExecuteOverTime(Internal::Argument<Parameters>...) { Release(); }
    virtual void Revert(Internal::Argument<Parameters>...) {}
    virtual void RevertOverTime(Internal::Argument<Parameters>...) { Release(); }

private:
    void Run(Step step) final {
        std::apply(
            [&](const Parameters&... values) {
                switch (step) {
                    case Step::Execute: return Execute(values...);
                    case Step::ExecuteOverTime: return ExecuteOverTime(values...);
                    case Step::Revert: return Revert(values...);
                    case Step::RevertOverTime: return RevertOverTime(values...);
                }
            },
            parameters);
    }

    std::tuple<Parameters...> parameters{};
};

using Command = CommandWith<>;

}  // namespace wf::inline Corvane
