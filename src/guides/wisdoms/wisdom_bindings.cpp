/*
 * Binds the pigeon list and the sighting and tap signals in the given context.
 */
#include "guides/wisdoms/wisdom_bindings.h"

#include "framework/core/context.h"
#include "guides/wisdoms/wisdom.h"

namespace wf {

void BindWisdoms(Context& root) {
    root.Bind<Refs<IWisdom>>();
    root.Bind<WisdomEnteredViewEvent>();
    root.Bind<WisdomTappedEvent>();
}

}  // namespace wf
