#include "world/focus/focus_bindings.h"

#include "framework/core/context.h"
#include "world/focus/abri.h"

namespace wf {

// Bound at the root, so the tapped shelter is known before and after the focus state.
void BindFocusViews(Context& root) {
    root.Bind<Refs<IAbri>>();
    root.Bind<TappedAbriStatus>();
    root.Bind<AbriTappedEvent>();
    root.Bind<ExitAbriFocusEvent>();
}

}  // namespace wf
