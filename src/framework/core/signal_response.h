#pragma once

#include <memory>
#include <vector>

#include "framework/core/command.h"
#include "framework/core/context_logger.h"

namespace wf::inline Corvane::Internal {

/// One `On` line: a chain of commands and the state of its latest run. A second dispatch starts the chain again without
/// cancelling a run that still waits.
class SignalResponse {
public:
    enum class Role { Chain, Abort, Finish };

    SignalResponse(Context& context, int index) : context(context), index(index) {}

    /// An abort or finish command replaces an earlier one.
    void Add(std::unique_ptr<AbstractCommand> command, Role role);
    void Respond(const BindingTable& bindings, const AbstractSignal& signal);

    /// For tools.
    const std::vector<std::unique_ptr<AbstractCommand>>& Commands() const { return commands; }
    const AbstractCommand* AbortCommand() const { return abortCommand.get(); }
    const AbstractCommand* FinishCommand() const { return finishCommand.get(); }

    void OnCommandReleased(int position);
    void OnCommandAborted(int position);

    bool RevertOnAbort = false;
    bool ExecuteParallel = false;

private:
    static constexpr int kAbortPosition = -1;
    static constexpr int kFinishPosition = -2;

    int Count() const { return static_cast<int>(commands.size()); }
    AbstractCommand* At(int position) const;
    void Execute(int position);
    void Revert(int position);
    void ContinueLinear(int position);
    void ContinueParallel(int position);
    void Record(ContextLog::Kind kind, int position) const;

    Context& context;
    int index;
    std::vector<std::unique_ptr<AbstractCommand>> commands;
    std::unique_ptr<AbstractCommand> abortCommand;
    std::unique_ptr<AbstractCommand> finishCommand;

    bool isAborted = false;
    std::vector<int> releasedCommands;
    /// Of a parallel run: those that were reverted, and the one that aborted.
    std::vector<int> settledCommands;
};

}  // namespace wf::inline Corvane::Internal
