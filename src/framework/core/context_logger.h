#pragma once

#include <functional>
#include <string>
#include <typeinfo>

#include "framework/core/forward.h"

namespace wf::inline Corvane::Internal {

/// One thing that happened inside the framework.
struct ContextLog {
    enum Kind {
        InstantiateContextLog,
        InitializedContextLog,
        RemoveContextLog,
        SetParentContextLog,
        SetContextStateLog,
        SignalDispatchLog,
        CommandExecuteLog,
        CommandReleaseLog,
        CommandAbortLog,
        CommandRevertLog,
        AbortCommandExecuteLog,
        AbortCommandReleaseLog,
        FinishCommandExecuteLog,
        FinishCommandReleaseLog,
        MediatorAddLog,
        MediatorRemoveLog,
        ViewAddLog,
        ViewRemoveLog,
    };

    /// False unless a monitor is attached, and then nothing is recorded.
    static bool ShouldLog();

    /// One line for a person: "IdleContext: executes ShowHintCommand (response 0, command 2)".
    std::string ToString() const;

    Kind What;
    std::string ContextName;
    /// The class of the context, signal, command, mediator or view that it happened to.
    std::string Subject;
    int ResponseIndex;
    int CommandIndex;
};

/// Tells a monitor what the framework does, as it happens. With WALLFLOWER_TRACE set in the environment, the monitor
/// from the start is one that writes each record to the log.
namespace ContextLogger {

void SetMonitor(std::function<void(const ContextLog&)> monitor);
void Log(ContextLog::Kind kind, const Context* context, const std::type_info& subject, int responseIndex = -1,
         int commandIndex = -1);

}  // namespace ContextLogger

}  // namespace wf::inline Corvane::Internal
