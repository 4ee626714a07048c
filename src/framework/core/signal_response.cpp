#include "framework/core/signal_response.h"

#include "framework/core/context.h"

namespace wf::inline Corvane::Internal {

void SignalResponse::Add(std::unique_ptr<AbstractCommand> command, Role role) {
    command->context = context.weak_from_this();
    command->response = this;
    command->position = role == Role::Chain ? Count() : role == Role::Abort ? kAbortPosition : kFinishPosition;
    auto& place = role == Role::Chain ? commands.emplace_back() : role == Role::Abort ? abortCommand : finishCommand;
    place = std::move(command);
}

void SignalResponse::Respond(const BindingTable& bindings, const AbstractSignal& signal) {
    if (commands.empty()) return;
    const auto inject = [&](AbstractCommand* command) {
        if (command) Injector::Inject(*command, typeid(*command), bindings, Injector::Hold::No, &signal);
    };
    for (const auto& command : commands) inject(command.get());
    inject(abortCommand.get());
    inject(finishCommand.get());

    isAborted = false;
    releasedCommands.clear();
    settledCommands.clear();
    Execute(0);
    for (int position = 1; ExecuteParallel && !isAborted && position < Count(); ++position) Execute(position);
}

void SignalResponse::OnCommandReleased(int position) {
    if (position == kAbortPosition) return Record(ContextLog::AbortCommandReleaseLog, position);
    if (position == kFinishPosition) return Record(ContextLog::FinishCommandReleaseLog, position);
    if (!isAborted) Record(ContextLog::CommandReleaseLog, position);
    ExecuteParallel ? ContinueParallel(position) : ContinueLinear(position);
}

void SignalResponse::ContinueLinear(int position) {
    if (!isAborted) {
        Execute(position + 1 < Count() ? position + 1 : kFinishPosition);
    } else if (RevertOnAbort && position > 0) {
        Revert(position - 1);
    }
}

void SignalResponse::ContinueParallel(int position) {
    if (!isAborted) {
        releasedCommands.push_back(position);
        if (std::ssize(releasedCommands) == Count()) Execute(kFinishPosition);
    } else if (RevertOnAbort && std::ranges::count(settledCommands, position) == 0) {
        settledCommands.push_back(position);
        Revert(position);
    }
}

void SignalResponse::OnCommandAborted(int position) {
    if (position < 0) return;
    isAborted = true;
    Record(ContextLog::CommandAbortLog, position);
    Execute(kAbortPosition);
    if (!ExecuteParallel) return;
    settledCommands.push_back(position);
    for (const int released : std::vector(releasedCommands)) ContinueParallel(released);
}

AbstractCommand* SignalResponse::At(int position) const {
    if (position >= 0) return commands[position].get();
    return position == kAbortPosition ? abortCommand.get() : finishCommand.get();
}

void SignalResponse::Execute(int position) {
    AbstractCommand* command = At(position);
    if (!command) return;
    Record(position == kAbortPosition    ? ContextLog::AbortCommandExecuteLog
           : position == kFinishPosition ? ContextLog::FinishCommandExecuteLog
                                         : ContextLog::CommandExecuteLog,
           position);
    command->Perform(AbstractCommand::Step::Execute, AbstractCommand::Step::ExecuteOverTime);
}

void SignalResponse::Revert(int position) {
    Record(ContextLog::CommandRevertLog, position);
    At(position)->Perform(AbstractCommand::Step::Revert, AbstractCommand::Step::RevertOverTime);
}

void SignalResponse::Record(ContextLog::Kind kind, int position) const {
    if (ContextLog::ShouldLog()) ContextLogger::Log(kind, &context, typeid(*At(position)), index, position);
}

}  // namespace wf::inline Corvane::Internal
