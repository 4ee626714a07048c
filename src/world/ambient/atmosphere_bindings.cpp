/*
 * Registers in the root context the refs to a mood holder and a window light.
 */
#include "world/ambient/atmosphere_bindings.h"

#include "framework/core/context.h"
#include "world/ambient/window_light.h"
#include "world/moods/mood_holder.h"

namespace wf {

void BindAtmosphere(Context& root) {
    root.Bind<Ref<IMoodHolder>>();
    root.Bind<Ref<IWindowLight>>();
}

}  // namespace wf
