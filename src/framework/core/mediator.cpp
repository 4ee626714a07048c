#include "framework/core/mediator.h"

#include "engine/core/log.h"

namespace wf::inline Corvane {

void Mediator::Remove() {
    if (const auto view = GetView()) view->DeleteSignal().RemoveListeners(this);
    Dispose();
    OnRemove();
    // Last, since the context lets go of the mediator here.
    onRemoved.Fire(*this);
}

void Mediator::Refuse(const IView& view, TypeId wanted) const {
    Log::Error("Can't assign view '{}' to mediator '{}' because it needs a '{}' or a type derived from a a '{}'!",
               TypeName(typeid(view)), TypeName(typeid(*this)), wanted.Name(), wanted.Name());
}

}  // namespace wf::inline Corvane
