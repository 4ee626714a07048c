#pragma once

#include <tuple>
#include <type_traits>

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
