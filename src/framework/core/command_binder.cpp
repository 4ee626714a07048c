/*
 * Connects a context's responses to signal instances and runs them when one is dispatched. On
 * files a response under its signal type; UpdateBindings then looks up the instance in the target
 * and listens to it, and OnSignal finds the entry by that instance. Because the lookup depends on
 * the target's bindings and its place in the tree, UpdateBindings has to run again when either
 * changes.
 */
#include "framework/core/command_binder.h"

#include "engine/core/log.h"
#include "framework/core/injection_binder.h"

namespace wf::inline Corvane::Internal {

SignalResponse& CommandBinder::On(const SignalType& type, Context* target) {
    const auto signal = target ? Resolve(type, *target) : type.Create().AsSignal;
    if (signal->HasDuplicateParameterTypes()) {
        Log::Warning(
            "Setting a command bindinging with signal '{}'. This will result in undifined behaviour as it has more "
            "than one parameter of the same type.",
            type.Id.Name());
    }
    // Types are compared by address, which works because kSignalType is one inline object per
    // signal class.
    const auto found = std::ranges::find(commandBindings, &type, &Entry::type);
    Entry& entry = found != commandBindings.end() ? *found : commandBindings.emplace_back(&type);
    // A deque keeps earlier responses in place as it grows at the end, so the reference that an
    // ICommandBinder holds stays valid.
    return entry.responses.emplace_back(origin, static_cast<int>(entry.responses.size()));
}

// A signal that nobody has bound becomes a binding of the first context that responds to it.
std::shared_ptr<AbstractSignal> CommandBinder::Resolve(const SignalType& type, Context& target) {
    if (const Binding* binding = target.injectionBinder->GetCulumativeInjectionBindings().Find(type.Id)) {
        return binding->AsSignal->shared_from_this();
    }
    const BoundInstance created = type.Create();
    target.BindInstance(type.Id, {}, created);
    return created.AsSignal;
}

void CommandBinder::UpdateBindings(Context& target) {
    RemoveListeners();
    // Shares ownership of the whole context while pointing at the binder inside it; the context
    // must already belong to a std::shared_ptr.
    const std::shared_ptr<CommandBinder> self(origin.shared_from_this(), this);
    for (Entry& entry : commandBindings) {
        entry.signal = Resolve(*entry.type, target);
        entry.signal->AddReferencedListener(self);
    }
}

// The entries keep their signals: a dispatch that is under way still finds its responses.
void CommandBinder::RemoveListeners() {
    for (const Entry& entry : commandBindings) {
        if (entry.signal) entry.signal->RemoveReferencedListener(*this);
    }
}

void CommandBinder::OnSignal(AbstractSignal& signal) {
    const auto entry =
        std::ranges::find_if(commandBindings, [&](const Entry& each) { return each.signal.get() == &signal; });
    if (entry == commandBindings.end()) return;
    for (SignalResponse& response : entry->responses) {
        response.Respond(origin.injectionBinder->GetCulumativeInjectionBindings(), signal);
    }
}

}  // namespace wf::inline Corvane::Internal
