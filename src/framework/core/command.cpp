/*
 * Reports to the response, at most once per run each, that a command has been released or aborted,
 * and writes arguments as text.
 */
#include "framework/core/command.h"

#include <fmt/format.h>

#include "framework/core/coroutine_helper.h"
#include "framework/core/signal_response.h"

namespace wf::inline Corvane::Internal {

std::string QuotedArgument(const std::string& text) {
    std::string quoted = "\"";
    for (const char each : text) {
        // The text a"b becomes "a\"b".
        if (each == '"' || each == '\\') quoted += '\\';
        quoted += each;
    }
    return quoted + '"';
}

std::string NumberArgument(double number) {
    return fmt::format("{}", number);
}

std::string NumberArgument(int64_t number) {
    return fmt::format("{}", number);
}

void AbstractCommand::Release() {
    if (std::exchange(isReleased, true)) return;
    // The response may remove the context that owns this command, so it is held until the call
    // returns.
    const auto keepAlive = KeepAlive();
    if (response) response->OnCommandReleased(position);
}

void AbstractCommand::Abort() {
    if (std::exchange(isAborted, true)) return;
    const auto keepAlive = KeepAlive();
    if (response) response->OnCommandAborted(position);
    // The response hears of the abort first and then of the release, unless the run was released
    // before.
    Release();
}

RoutineHandle AbstractCommand::StartRoutine(Routine routine) {
    return CoroutineHelper::Start(std::move(routine));
}

void AbstractCommand::Perform(Step atOnce, Step overTime) {
    isReleased = false;
    isAborted = false;
    Run(atOnce);
    if (!isReleased && !isAborted) Run(overTime);
}

}  // namespace wf::inline Corvane::Internal
