#pragma once

#include "framework/core/command.h"
#include "framework/core/ref.h"

namespace wf {

/// Acts on the view in `Ref<T>`, and does nothing once that is gone: the panels are removed while graffiti mode still
/// answers touches and finishes its chains.
template <class T, class... Parameters>
class PanelCommand : public CommandWith<Parameters...> {
    Inject<Ref<T>> panelRef{this, "panelRef"};

    void Execute(Internal::Argument<Parameters>... parameters) final {
        if (const auto panel = panelRef->Live()) Apply(*panel, parameters...);
    }
    virtual void Apply(T& panel, Internal::Argument<Parameters>... parameters) = 0;
};

}  // namespace wf
