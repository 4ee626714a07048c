#include "framework/core/signal.h"

#include "framework/core/command_binder.h"
#include "framework/core/context_logger.h"

namespace wf::inline Corvane {

using namespace Internal;

AbstractSignal::~AbstractSignal() = default;

void AbstractSignal::AddReferencedListener(std::weak_ptr<CommandBinder> binder) {
    onTriggerReferenced.push_back(std::move(binder));
}

void AbstractSignal::RemoveReferencedListener(const CommandBinder& binder) {
    std::erase_if(onTriggerReferenced,
                  [&](const auto& each) { return each.expired() || each.lock().get() == &binder; });
}

std::vector<std::shared_ptr<CommandBinder>> AbstractSignal::Responders() const {
    std::vector<std::shared_ptr<CommandBinder>> binders;
    binders.reserve(onTriggerReferenced.size());
    for (const auto& listener : onTriggerReferenced) {
        if (auto binder = listener.lock()) binders.push_back(std::move(binder));
    }
    return binders;
}

std::shared_ptr<AbstractSignal> AbstractSignal::BeginDispatch() {
    if (markedAsInjected && ContextLog::ShouldLog())
        ContextLogger::Log(ContextLog::SignalDispatchLog, nullptr, typeid(*this));
    return weak_from_this().lock();
}

void AbstractSignal::OnDispatch() {
    // A binder whose context an earlier response removes still answers, so all are held before the first is called.
    for (const auto& binder : Responders()) binder->OnSignal(*this);
    ++dispatchCount;
}

}  // namespace wf::inline Corvane
