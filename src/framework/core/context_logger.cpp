/*
 * Turns framework events into records and hands them to one shared monitor function. Log returns
 * early while no monitor is set; otherwise it builds a ContextLog and delivers it inside the call.
 * The default monitor formats the record through ToString.
 */
#include "framework/core/context_logger.h"

#include <cstdlib>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "framework/core/context.h"

namespace wf::inline Corvane::Internal {
namespace {

// Indexed by ContextLog::Kind, so the order must follow the enumerators: SetContextStateLog is 4
// and gives "has entered".
constexpr std::string_view kVerbs[] = {
    "creates",
    "initialises",
    "removes",
    "adopts",
    "has entered",
    "dispatches",
    "executes",
    "releases",
    "is aborted by",
    "reverts",
    "executes on abort",
    "releases on abort",
    "executes on finish",
    "releases on finish",
    "adds mediator",
    "removes mediator",
    "adds view",
    "removes view",
};
// Compares counts only, with ViewRemoveLog taken as the last kind; two swapped verbs would still
// compile.
static_assert(std::size(kVerbs) == ContextLog::ViewRemoveLog + 1);

struct Monitor {
    std::function<void(const ContextLog&)> deliver;

    Monitor() {
        if (std::getenv("WALLFLOWER_TRACE"))
            deliver = [](const ContextLog& log) { wf::Log::Info("{}", log.ToString()); };
    }
};

}  // namespace

bool ContextLog::ShouldLog() {
    return Global<Monitor>().deliver != nullptr;
}

std::string ContextLog::ToString() const {
    // Log passes an empty name for a null context, which for this kind means that there is no new
    // parent.
    if (What == SetParentContextLog && ContextName.empty()) return Subject + " leaves its parent";
    // A negative index, the default in Log, leaves out the place.
    const std::string place =
        CommandIndex < 0 ? "" : fmt::format(" (response {}, command {})", ResponseIndex, CommandIndex);
    return fmt::format("{}{}{} {}{}", ContextName, ContextName.empty() ? "" : ": ", kVerbs[What], Subject, place);
}

void ContextLogger::SetMonitor(std::function<void(const ContextLog&)> monitor) {
    Global<Monitor>().deliver = std::move(monitor);
}

void ContextLogger::Log(ContextLog::Kind kind, const Context* context, const std::type_info& subject, int responseIndex,
                        int commandIndex) {
    if (!ContextLog::ShouldLog()) return;
    Global<Monitor>().deliver({kind, context ? context->Name() : "", TypeName(subject), responseIndex, commandIndex});
}

}  // namespace wf::inline Corvane::Internal
