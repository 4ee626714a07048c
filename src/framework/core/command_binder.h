#pragma once

#include <deque>

#include "framework/core/context.h"
#include "framework/core/signal_response.h"

namespace wf::inline Corvane::Internal {

/// One context's responses to signals. Its commands are injected from that context, the origin; its signals are those
/// that the target sees. The target is the origin itself, or for `OnChild` the attached child.
class CommandBinder {
public:
    explicit CommandBinder(Context& origin) : origin(origin) {}

    /// With no target, the signal is found when one is attached.
    SignalResponse& On(const SignalType& type, Context* target);

    /// Finds every signal anew in the target and listens to it, after all who listen already.
    void UpdateBindings(Context& target);
    void RemoveListeners();
    void OnSignal(AbstractSignal& signal);

    struct Entry {
        const SignalType* type;
        /// The instance last found in the target; null until then.
        std::shared_ptr<AbstractSignal> signal;
        std::deque<SignalResponse> responses;
    };

    /// For tools: the signals in the order of their first `On` line, each with its responses in order.
    const std::deque<Entry>& Entries() const { return commandBindings; }
    const Context& Origin() const { return origin; }

private:
    static std::shared_ptr<AbstractSignal> Resolve(const SignalType& type, Context& target);

    Context& origin;
    std::deque<Entry> commandBindings;
};

}  // namespace wf::inline Corvane::Internal
